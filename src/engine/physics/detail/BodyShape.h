#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/physics/detail/Bullet.h"

namespace quillory {

/// The solid colliders of a body as one shape around their centre of mass.
struct BodyShape {
  std::unique_ptr<btCollisionShape> shape;  ///< Points to the colliders' own shapes.
  Vec3 centerOfMass;
  Vec3 inertia = kOne;    ///< Of one kilogram.
  float innerRadius = 0;  ///< 0 for a body without solid colliders.
};

BodyShape MakeBodyShape(const RigidBody& body);

}  // namespace quillory
