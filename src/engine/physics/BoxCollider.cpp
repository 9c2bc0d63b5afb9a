/*
 * Bounds follow the whole matrix, while the shape takes scaled half extents: size 2 at scale 3
 * gives 3.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/detail/Bullet.h"

namespace quillory {

Bounds BoxCollider::WorldBounds() const { return Bounds::Around(Center(), size).Transformed(transform.Matrix()); }

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape() const {
  return std::make_unique<SharpBox>(size * transform.Scale() / 2.f);
}

}  // namespace quillory
