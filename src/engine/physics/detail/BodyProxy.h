#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/physics/detail/Bullet.h"

namespace quillory {

class PhysicsWorld;

/// A RigidBody as Bullet knows it: a frame at the centre of mass, turned like the transform. It is in the simulation
/// only while it runs and is not kinematic; a kinematic body's colliders are scenery that moves.
class BodyProxy final : public btRigidBody, private TransformWatcher {
 public:
  RigidBody& owner;
  Vec3 acceleration;  ///< For the next step.

  explicit BodyProxy(RigidBody& body);
  ~BodyProxy() override;

  static BodyProxy& Of(const RigidBody& body) { return *body.proxy; }

  /// Joins or leaves the world, as the owner runs or not.
  void FollowOwner();
  void Reshape();
  /// Catches up with the owner, its colliders and outside writes to its transform.
  void Refresh();
  bool IsSimulated() const { return isSimulated; }
  Vec3 CenterOfMass() const { return centerOfMass; }
  float InnerRadius() const { return innerRadius; }

  void BeginStep();
  void EndStep();
  /// Puts the transform between the poses before (0) and after (1) the last step.
  void Show(float fraction);

 private:
  struct Pose {
    Vec3 position;
    Quat rotation;

    bool operator==(const Pose&) const = default;
  };

  void OnTransformMoved() override;
  Pose TransformPose() const { return {owner.transform.Position(), owner.transform.Rotation()}; }
  void AdoptOutsideWrites();
  void Place();
  void Rebuild();
  void LeaveSimulation();
  void LeaveWorld();
  void StopAtFirstSurface(Vec3 from);

  PhysicsWorld& world;
  std::unique_ptr<btCollisionShape> shape;
  Vec3 centerOfMass;      ///< From the transform, along its axes, in metres.
  float innerRadius = 0;  ///< Half of the body's least thickness.
  Pose previous;
  Pose current;
  Pose shown;  ///< What the transform held when it was last looked at.
  bool showsCurrent = true;
  bool isInWorld = false;
  bool isSimulated = false;
  bool isStale = false;
  bool needsShape = true;
};

}  // namespace quillory
