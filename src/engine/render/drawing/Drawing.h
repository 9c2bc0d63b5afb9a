#pragma once

#include <optional>
#include <vector>

#include "engine/render/Model.h"
#include "engine/scene/Layer.h"

namespace quillory {

class MeshRenderer;
struct EarthLook;

/// One draw call's worth of the scene.
struct Drawing {
  MeshPtr mesh;
  MaterialPtr material;
  Bounds bounds;  ///< In the world.
  Layer layer;
  Mat4 matrix{1};
  Color tint;
  bool castsShadow = false;
  const MeshRenderer* skin = nullptr;  ///< Whose bones place the vertices, instead of the matrix.
  const EarthLook* earth = nullptr;    ///< For terrain, whose vertex colours are its textures' shares.

  bool IsBlended() const { return material->blend == Blend::Transparent || material->blend == Blend::Additive; }
};

using Drawings = std::vector<Drawing>;

/// Adds one for each part of the renderer's model, or of its coarse one where that is what a picture from `eye` shows.
void AddDrawings(const MeshRenderer& renderer, Drawings& drawings, std::optional<Vec3> eye = std::nullopt);
/// Of a mesh that is in the world's space already.
Drawing WorldDrawing(Mesh mesh, MaterialPtr material, Layer layer);

}  // namespace quillory
