/*
 * Measures, joins and transforms triangle meshes, the last two by changing this mesh in place.
 */
#include "engine/render/Mesh.h"

namespace quillory {

Bounds Mesh::Measure() const {
  Bounds bounds;
  for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
  return bounds;
}

void Mesh::Append(const Mesh& other) {
  // Taken before the insertion: with 4 vertices already here, the other's index 0 becomes 4.
  const auto first = static_cast<uint32_t>(vertices.size());
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  for (const uint32_t index : other.indices) indices.push_back(first + index);
}

void Mesh::Apply(const Mat4& matrix) {
  const glm::mat3 axes(matrix);
  // Cofactors equal the inverse transpose times the determinant, so a negative one would point the
  // normals inwards; the sign undoes that.
  const bool mirrors = glm::determinant(axes) < 0;
  // The cofactors turn normals as the inverse transpose does, and exist for a flattening matrix too.
  const glm::mat3 normals =
      glm::mat3(Cross(axes[1], axes[2]), Cross(axes[2], axes[0]), Cross(axes[0], axes[1])) * (mirrors ? -1.f : 1.f);
  for (Vertex& vertex : vertices) {
    vertex.position = matrix * Vec4(vertex.position, 1);
    const Vec3 normal = normals * vertex.normal;
    // A flattening matrix can reduce a normal to zero, which cannot be normalized; the old one is
    // kept.
    if (normal != kZero) vertex.normal = glm::normalize(normal);
  }
  if (mirrors) {
    // Swapping two corners reverses the side a triangle faces: 0, 1, 2 becomes 0, 2, 1.
    for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
  }
}

}  // namespace quillory
