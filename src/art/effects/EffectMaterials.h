#pragma once

#include "engine/render/Material.h"

// White unless said otherwise, to be tinted by the particles.
namespace quillory {

/// A lumpy cloud.
const MaterialPtr& PuffMaterial();
/// The same cloud, shining by itself.
const MaterialPtr& FlameMaterial();
/// A shining star with four points.
const MaterialPtr& SparkMaterial();
/// For solid bits.
const MaterialPtr& ChunkMaterial();
/// Yellow arrowheads for a GroundLine.
const MaterialPtr& GuideArrowMaterial();

}  // namespace quillory
