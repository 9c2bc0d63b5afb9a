/*
 * Keeps a checked copy of a mesh in the object's own space and makes a Bullet triangle shape from
 * it. MakeShape scales the vertices itself and hands the arrays over to the shape, so later
 * changes to the collider do not touch a shape already made.
 */
#include "engine/physics/MeshCollider.h"

#include <stdexcept>

#include "engine/physics/detail/Bullet.h"

namespace quillory {
namespace {

/// Bullet only points at a mesh's arrays, so the shape keeps them in a base that is made before it. The bounds are
/// handed over with them, which spares Bullet six walks over every triangle to find them.
struct MeshStorage {
  // There must be at least one vertex, as the view takes the address of the first; MakeShape sees
  // to that by returning early without triangles.
  MeshStorage(std::vector<Vec3> scaledVertices, std::vector<int> triangleCorners, const Bounds& bounds)
      : vertices(std::move(scaledVertices)),
        corners(std::move(triangleCorners)),
        view(static_cast<int>(corners.size() / 3), corners.data(), 3 * sizeof(int), static_cast<int>(vertices.size()),
             &vertices.front().x, sizeof(Vec3)) {
    view.setPremadeAabb(ToBullet(bounds.min), ToBullet(bounds.max));
  }

  std::vector<Vec3> vertices;
  std::vector<int> corners;
  // Declared last because it points into the two arrays, which must be filled before it is made.
  btTriangleIndexVertexArray view;
};

class MeshShape final : private MeshStorage, public btBvhTriangleMeshShape {
 public:
  MeshShape(std::vector<Vec3> scaledVertices, std::vector<int> triangleCorners, const Bounds& bounds)
      : MeshStorage(std::move(scaledVertices), std::move(triangleCorners), bounds),
        btBvhTriangleMeshShape(&view, false) {}
};

}  // namespace

void MeshCollider::SetMesh(std::span<const Vec3> positions, std::span<const uint32_t> indices) {
  const auto isOutside = [&](uint32_t index) { return index >= positions.size(); };
  // Checked before anything is assigned, so a refused mesh leaves the old one in place.
  if (indices.size() % 3 != 0 || std::ranges::any_of(indices, isOutside)) {
    throw std::invalid_argument("the indices do not make triangles of the positions");
  }
  vertices.assign(positions.begin(), positions.end());
  corners.assign(indices.begin(), indices.end());
  Reshape();
}

Bounds MeshCollider::WorldBounds() const {
  Bounds bounds;
  // The centre is added here but not in MakeShape, whose shape lies around it.
  for (const Vec3& vertex : vertices) bounds.Include(Center() + vertex);
  return bounds.Transformed(transform.Matrix());
}

std::unique_ptr<btCollisionShape> MeshCollider::MakeShape() const {
  if (corners.empty()) return nullptr;
  const Vec3 scale = transform.Scale();
  std::vector<Vec3> scaled = vertices;
  Bounds bounds;
  for (Vec3& vertex : scaled) {
    vertex *= scale;
    bounds.Include(vertex);
  }
  std::vector<int> wound(corners.begin(), corners.end());
  const bool isMirrored = scale.x * scale.y * scale.z < 0;
  // Mirroring on one or three axes would turn the fronts round. Reversing the whole list turns
  // every triangle back: 0 1 2, 3 4 5 becomes 5 4 3, 2 1 0.
  if (isMirrored) std::ranges::reverse(wound);
  return std::make_unique<MeshShape>(std::move(scaled), std::move(wound), bounds);
}

}  // namespace quillory
