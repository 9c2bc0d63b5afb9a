#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace quillory {

class BodyProxy;

/// The world axes along and about which a body cannot move.
struct FrozenAxes {
  glm::bvec3 position{false};
  glm::bvec3 rotation{false};

  static FrozenAxes None() { return {}; }
  static FrozenAxes Rotation() { return {.rotation = glm::bvec3(true)}; }
  static FrozenAxes All() { return {glm::bvec3(true), glm::bvec3(true)}; }
};

/// Moves its object by the simulation, with the shape of the colliders at and below it. Writing the transform's
/// position or rotation teleports the body in just that, and keeps its velocity.
class RigidBody final : public Component {
 public:
  float drag = 0;             ///< Per second; 1 takes about two thirds of the speed in a second.
  float angularDrag = 0.05f;  ///< The same for spin.

  explicit RigidBody(float kilograms = 1);
  ~RigidBody() override;

  float Mass() const { return mass; }
  void SetMass(float kilograms);
  bool UsesGravity() const { return usesGravity; }
  void SetUseGravity(bool use);
  /// A kinematic body stays where its transform is put. It has no velocity and ignores every push.
  bool IsKinematic() const { return isKinematic; }
  void SetKinematic(bool kinematic);
  FrozenAxes Frozen() const { return frozen; }
  void SetFrozen(FrozenAxes axes);

  Vec3 Velocity() const;
  void SetVelocity(Vec3 velocity);
  /// Radians a second about the world's axes.
  Vec3 AngularVelocity() const;
  void SetAngularVelocity(Vec3 velocity);
  bool IsSleeping() const;

  /// These two act during the next step.
  void AddForce(Vec3 force) { AddAcceleration(force / mass); }
  void AddAcceleration(Vec3 acceleration);
  /// Impulses change the velocity at once.
  void AddImpulse(Vec3 impulse) { SetVelocity(Velocity() + impulse / mass); }
  void AddTorqueImpulse(Vec3 impulse);
  /// Pushes away from a point `lift` metres below `origin`; fades to nothing at `radius`, or never when that is 0.
  void AddExplosionImpulse(float impulse, Vec3 origin, float radius, float lift = 0);

 private:
  friend class BodyProxy;

  void OnEnable() override { Regroup(); }
  void OnDisable() override { Regroup(); }
  void OnRearranged() override { Regroup(); }
  void Regroup();

  float mass;
  bool usesGravity = true;
  bool isKinematic = false;
  FrozenAxes frozen;
  std::unique_ptr<BodyProxy> proxy;
};

}  // namespace quillory
