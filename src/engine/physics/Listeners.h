#pragma once

#include "engine/physics/Collider.h"

namespace quillory {

/// For a component beside a trigger, beside a collider that passes through one, or beside the body of either.
/// At least one of the two colliders must belong to a RigidBody, which may be kinematic.
class TriggerListener {
 public:
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  /// Also when either collider was disabled or teleported, but not when it was destroyed.
  virtual void OnTriggerExit(Collider& /*other*/) {}

 protected:
  ~TriggerListener() = default;
};

struct Collision {
  Collider& other;
  Vec3 point;
  Vec3 normal;  ///< Away from `other`.
};

/// For a component beside a solid collider, or beside its body.
class CollisionListener {
 public:
  virtual void OnCollisionEnter(const Collision& collision) = 0;

 protected:
  ~CollisionListener() = default;
};

}  // namespace quillory
