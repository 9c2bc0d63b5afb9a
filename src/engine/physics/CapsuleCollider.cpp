/*
 * Bounds and shape share two world lengths, the radius and the reach; Bullet's capsule height is
 * twice the reach, without the round ends.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/physics/detail/Bullet.h"

namespace quillory {

Bounds CapsuleCollider::WorldBounds() const {
  return Bounds::Around(WorldCenter(), 2.f * (glm::abs(transform.Up()) * WorldReach() + WorldRadius()));
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape() const {
  return std::make_unique<btCapsuleShape>(WorldRadius(), 2 * WorldReach());
}

float CapsuleCollider::WorldRadius() const {
  const Vec3 scale = glm::abs(transform.Scale());
  return std::max(radius * std::max(scale.x, scale.z), kEdgeMargin);
}

float CapsuleCollider::WorldReach() const {
  // Wider than tall, it becomes a ball: height 0.8 and radius 0.5 give 0.4 - 0.5, so 0.
  return std::max(height * std::abs(transform.Scale().y) / 2 - WorldRadius(), 0.f);
}

}  // namespace quillory
