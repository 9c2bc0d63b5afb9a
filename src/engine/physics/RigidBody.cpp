/*
 * Turns settings and pushes into changes of the Bullet body behind `proxy`. Mass, gravity and
 * frozen axes only mark it for a rebuild, while velocities go straight to Bullet. Accelerations
 * gather in the proxy until its next BeginStep. Impulses go through the velocity setters, which
 * ignore kinematic bodies.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/detail/PhysicsWorld.h"

namespace quillory {
namespace {

// Forces and impulses are divided by the mass, and Bullet takes mass 0 for a static body.
constexpr float kLeastMass = 1e-4f;

}  // namespace

RigidBody::RigidBody(float kilograms)
    : mass(std::max(kilograms, kLeastMass)), proxy(std::make_unique<BodyProxy>(*this)) {}

RigidBody::~RigidBody() = default;

void RigidBody::SetMass(float kilograms) {
  mass = std::max(kilograms, kLeastMass);
  proxy->Reshape();
}

void RigidBody::SetUseGravity(bool use) {
  if (std::exchange(usesGravity, use) != use) proxy->Reshape();
}

void RigidBody::SetKinematic(bool kinematic) {
  if (kinematic == isKinematic) return;
  // Must come before the flag changes, since the setters do nothing on a kinematic body.
  SetVelocity(kZero);
  SetAngularVelocity(kZero);
  proxy->acceleration = kZero;
  isKinematic = kinematic;
  Regroup();
}

void RigidBody::SetFrozen(FrozenAxes axes) {
  frozen = axes;
  proxy->Reshape();
}

Vec3 RigidBody::Velocity() const { return FromBullet(proxy->getLinearVelocity()); }

void RigidBody::SetVelocity(Vec3 velocity) {
  if (isKinematic) return;
  proxy->setLinearVelocity(ToBullet(velocity));
  // Setting zero velocity does not wake a sleeping body.
  if (velocity != kZero) proxy->activate();
}

Vec3 RigidBody::AngularVelocity() const { return FromBullet(proxy->getAngularVelocity()); }

void RigidBody::SetAngularVelocity(Vec3 velocity) {
  if (isKinematic) return;
  proxy->setAngularVelocity(ToBullet(velocity));
  if (velocity != kZero) proxy->activate();
}

bool RigidBody::IsSleeping() const { return !proxy->IsSimulated() || !proxy->isActive(); }

void RigidBody::AddAcceleration(Vec3 acceleration) {
  if (isKinematic || acceleration == kZero) return;
  proxy->acceleration += acceleration;
  proxy->activate();
}

void RigidBody::AddTorqueImpulse(Vec3 impulse) {
  Service<PhysicsWorld>().CatchUp();
  SetAngularVelocity(AngularVelocity() + FromBullet(proxy->getInvInertiaTensorWorld() * ToBullet(impulse)));
}

void RigidBody::AddExplosionImpulse(float impulse, Vec3 origin, float radius, float lift) {
  Service<PhysicsWorld>().CatchUp();
  const Vec3 center = transform.Position() + transform.Rotation() * proxy->CenterOfMass();
  // Impulse 10 with radius 4 gives 7.5 at 1 metre.
  const float strength = impulse * (1 - InverseLerp(0, radius, Distance(center, origin)));
  const Vec3 away = Normalized(center - origin + kUp * lift);
  // A body centred on the blast point has no direction away from it and goes straight up.
  const Vec3 push = (away == kZero ? kUp : away) * strength;
  AddImpulse(push);
  // The blast meets the side that faces it, which sets the body tumbling.
  AddTorqueImpulse(Cross(Normalized(origin - center) * proxy->InnerRadius(), push));
}

void RigidBody::Regroup() {
  proxy->FollowOwner();
  // A collider's role depends on its body and on whether that is kinematic, so each must choose
  // again.
  for (Collider* collider : object.FindAllInChildren<Collider>()) collider->Reshape();
}

}  // namespace quillory
