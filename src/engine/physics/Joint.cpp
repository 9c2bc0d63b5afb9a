/*
 * Ties two bodies together with a Bullet cone-twist constraint. OnStart measures the pivot once
 * from both transforms, and Connect builds the constraint from those sockets, so connecting again
 * later keeps the limits relative to the starting pose.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/detail/PhysicsWorld.h"

namespace quillory {

Joint::Joint() = default;

Joint::~Joint() = default;

void Joint::OnEnable() { Service<PhysicsWorld>().Add(*this); }

void Joint::OnStart() {
  // Bullet's cone lies around x.
  const Quat pivotRotation = transform.Rotation() * FromToRotation(kRight, axis);
  const auto socketOn = [&](const Transform& holder) {
    const Quat toLocal = Inverse(holder.Rotation());
    return Socket{toLocal * (transform.Position() - holder.Position()), toLocal * pivotRotation};
  };
  ownSocket = socketOn(transform);
  connectedSocket = socketOn(connectedBody->transform);
  // Connect does nothing while this is unset, so the sockets come first.
  body = object.Get<RigidBody>();
  Service<PhysicsWorld>().NoteRebuiltBody();
}

void Joint::OnDisable() { Service<PhysicsWorld>().Remove(*this); }

void Joint::Connect() {
  if (!body || !connectedBody || !body->IsRunning() || !connectedBody->IsRunning()) return;
  BodyProxy& own = BodyProxy::Of(*body);
  BodyProxy& connected = BodyProxy::Of(*connectedBody);
  // A constraint needs at least one body that it can move.
  if (!own.IsSimulated() && !connected.IsSimulated()) return;

  // Bullet measures from a body's centre of mass, the sockets from the transform's origin, hence
  // the subtraction.
  auto cone = std::make_unique<btConeTwistConstraint>(
      connected, own, ToBullet(connectedSocket.position - connected.CenterOfMass(), connectedSocket.rotation),
      ToBullet(ownSocket.position - own.CenterOfMass(), ownSocket.rotation));
  cone->setLimit(Radians(swingLimit), Radians(swingLimit), Radians(twistLimit));
  constraint = std::move(cone);
  Service<PhysicsWorld>().simulation.AddConstraint(*constraint);
}

void Joint::Disconnect() {
  // The simulation must let go of the constraint before it is destroyed.
  if (constraint) Service<PhysicsWorld>().simulation.RemoveConstraint(*constraint);
  constraint.reset();
}

}  // namespace quillory
