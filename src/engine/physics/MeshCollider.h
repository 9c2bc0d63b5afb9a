#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/Collider.h"

namespace quillory {

/// A surface of one-sided triangles, with no inside. For scenery: it gives a moving body no shape.
class MeshCollider final : public Collider {
 public:
  /// Copies the mesh, which may be empty, and wakes the bodies near it. Triangle a, b, c faces along
  /// Cross(b - a, c - a). The search tree is built by the next query or step.
  void SetMesh(std::span<const Vec3> positions, std::span<const uint32_t> indices);

  Bounds WorldBounds() const override;

 private:
  std::unique_ptr<btCollisionShape> MakeShape() const override;

  std::vector<Vec3> vertices;
  std::vector<uint32_t> corners;
};

}  // namespace quillory
