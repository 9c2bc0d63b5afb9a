#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/render/Bitmap.h"

namespace quillory {

/// Colour and finish travel with the vertex, so one material and one draw call serve a thing of many stuffs.
struct Vertex {
  Vec3 position;
  Vec3 normal = kUp;
  Vec2 uv;
  Rgba8 color;
  uint8_t gloss = 0;               ///< 0 is matt, 255 polished.
  uint8_t glow = 0;                ///< At 255 the colour shows in full whatever the light.
  std::array<uint8_t, 2> bones{};  ///< Indices into MeshRenderer's bones, where it has any.
  uint8_t secondBoneWeight = 0;
};

/// Triangles; a, b, c faces along Cross(b - a, c - a).
struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;

  /// Of the triangle that begins at that place in `indices`.
  std::array<Vec3, 3> Corners(size_t first) const {
    return {vertices[indices[first]].position, vertices[indices[first + 1]].position,
            vertices[indices[first + 2]].position};
  }
  Bounds Measure() const;
  void Append(const Mesh& other);
  /// A mirroring matrix turns the triangles round, so that they still face outwards.
  void Apply(const Mat4& matrix);
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace quillory
