/*
 * Bounds and Bullet shape share one world radius, so they agree under any scale.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/physics/detail/Bullet.h"

namespace quillory {

Bounds SphereCollider::WorldBounds() const { return Bounds::Around(WorldCenter(), Vec3(2 * WorldRadius())); }

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape() const {
  return std::make_unique<btSphereShape>(WorldRadius());
}

// Radius 0.5 under scale (1, -3, 2) gives 1.5; at zero scale kEdgeMargin remains.
float SphereCollider::WorldRadius() const {
  const Vec3 scale = glm::abs(transform.Scale());
  return std::max(radius * std::max({scale.x, scale.y, scale.z}), kEdgeMargin);
}

}  // namespace quillory
