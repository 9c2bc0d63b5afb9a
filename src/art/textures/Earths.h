#pragma once

#include "engine/render/Material.h"

namespace quillory {

/// What the tunnel goes through, from the top down; the numbers are the terrain's texture indices.
enum class Earth { Soil, Clay, Gravel, Bedrock };

inline constexpr float kEarthMetresPerTile = 2;

/// Unlike a Surface, it has its own colours.
const MaterialPtr& MaterialOf(Earth earth);

}  // namespace quillory
