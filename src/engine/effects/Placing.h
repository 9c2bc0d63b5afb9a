#pragma once

#include "engine/render/Mesh.h"

namespace quillory {

/// Adds a copy of `piece` to `mesh`: scaled, turned, moved and tinted.
inline void PlacePiece(Mesh& mesh, const Mesh& piece, Vec3 position, Quat rotation, float scale, Color tint = kWhite) {
  const auto first = uint32_t(mesh.vertices.size());
  const glm::mat3 turn = glm::mat3_cast(rotation);
  for (Vertex vertex : piece.vertices) {
    vertex.position = position + turn * vertex.position * scale;
    vertex.normal = turn * vertex.normal;
    vertex.color = Rgba8::From(vertex.color.ToColor() * tint);
    mesh.vertices.push_back(vertex);
  }
  for (const uint32_t index : piece.indices) mesh.indices.push_back(first + index);
}

}  // namespace quillory
