#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/detail/Bullet.h"

namespace quillory {

class PhysicsWorld;

/// Counts up as colliders are enabled, and so orders whatever must be the same in every run. 0 is no collider.
using ColliderId = int;

/// A running collider's place in the broad phase, where queries and triggers find it. Bodies collide with it directly
/// while it is scenery; as part of a simulated body it lends that body its shape.
class ColliderProxy final : public btCollisionObject, private TransformWatcher {
 public:
  Collider& collider;
  PhysicsWorld& world;
  const ColliderId id;
  Ref<RigidBody> body;
  bool awaitsTriggerCheck = false;

  explicit ColliderProxy(Collider& owner);
  ~ColliderProxy() override;

  /// Null unless the collider runs.
  static ColliderProxy* Of(const Collider& collider) { return collider.proxy.get(); }

  void Reshape();
  /// Catches up with the collider and its transform.
  void Refresh();

  bool HasShape() const { return shape != nullptr; }
  bool IsPartOfBody() const { return role == Role::BodyPart; }
  const btTransform& PoseInBody() const { return poseInBody; }

 private:
  enum class Role { Scenery, BodyPart, QueriesOnly };

  void OnTransformMoved() override;
  void Enter();
  void Leave();
  void Move();
  btTransform CurrentPoseInBody() const;

  std::unique_ptr<btCollisionShape> shape;
  Role role = Role::QueriesOnly;
  btTransform poseInBody = btTransform::getIdentity();
  Bounds bounds;
  Vec3 scale;
  bool isStale = false;
  bool needsShape = true;
};

}  // namespace quillory
