#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

namespace quillory {

/// The surface within one chunk, in the terrain object's space. Neighbours have equal vertices where they meet.
struct TerrainMesh {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec4> textureWeights;  ///< The share of textures 0 to 3; they add up to 1.
  std::vector<uint32_t> indices;     ///< A triangle a, b, c faces the air, along Cross(b - a, c - a).

  bool operator==(const TerrainMesh&) const = default;
};

}  // namespace quillory
