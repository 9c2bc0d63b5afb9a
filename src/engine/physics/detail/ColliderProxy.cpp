/*
 * Keeps a collider's Bullet object up to date with its transform and settings. Changes mark it
 * stale once, and Refresh then either moves it or, for a new shape or scale, takes it out and
 * enters it again. Enter picks the role that Leave and Move act on: scenery wakes the bodies near
 * it, while a body part has its body rebuilt.
 */
#include "engine/physics/detail/ColliderProxy.h"

#include "engine/physics/detail/PhysicsWorld.h"

namespace quillory {
namespace {

// Rounding shifts a part within its body, and a reparented object's scale, by less than this.
constexpr float kRoundingNoise = 1e-3f;

bool IsSamePose(const btTransform& a, const btTransform& b) {
  float difference = a.getOrigin().distance(b.getOrigin());
  for (int row = 0; row < 3; ++row) difference += a.getBasis()[row].distance(b.getBasis()[row]);
  return difference < kRoundingNoise;
}

}  // namespace

// `world.Add` runs before the members declared after `id` exist, so it must not read them.
ColliderProxy::ColliderProxy(Collider& owner) : collider(owner), world(Service<PhysicsWorld>()), id(world.Add(*this)) {
  setActivationState(ISLAND_SLEEPING);
  collider.transform.Watch(*this);
  Reshape();
}

ColliderProxy::~ColliderProxy() {
  collider.transform.Unwatch(*this);
  Leave();
  world.Remove(*this);
}

void ColliderProxy::Reshape() {
  needsShape = true;
  OnTransformMoved();
}

void ColliderProxy::OnTransformMoved() {
  if (!std::exchange(isStale, true)) world.NoteStale(*this);
}

void ColliderProxy::Refresh() {
  isStale = false;
  setWorldTransform(ToBullet(collider.WorldCenter(), collider.transform.Rotation()));
  // Relative to the size: a scale of (1, 1, 1) may be off by about 0.0017.
  const bool isResized = Distance(scale, collider.transform.Scale()) > kRoundingNoise * Length(scale);
  if (std::exchange(needsShape, false) || isResized) {
    Leave();
    Enter();
  } else if (shape) {
    Move();
  }
}

void ColliderProxy::Enter() {
  scale = collider.transform.Scale();
  body = collider.Body();
  shape = collider.MakeShape();
  if (!shape) return;
  // Contacts reads the id from the shape, since a body part collides under its body's object, but
  // from the object for mesh triangles.
  shape->setUserIndex(id);
  setUserIndex(id);
  setCollisionShape(shape.get());
  bounds = BoundsOf(*shape, getWorldTransform());

  const bool isCarried = body && !body->IsKinematic();
  // A concave collider on a simulated body adds nothing to the body's shape; like a trigger, it is
  // only there for queries.
  if (collider.IsTrigger() || (isCarried && !shape->isConvex())) {
    world.simulation.AddForQueries(*this, bounds);
  } else if (isCarried) {
    role = Role::BodyPart;
    poseInBody = CurrentPoseInBody();
    BodyProxy::Of(*body).Reshape();
    world.simulation.AddForQueries(*this, bounds);
  } else {
    role = Role::Scenery;
    world.simulation.AddScenery(*this, bounds);
    world.simulation.WakeBodiesNear(bounds);
  }
}

void ColliderProxy::Leave() {
  if (!shape) return;
  world.simulation.RemoveCollider(*this);
  // Sleeping bodies would otherwise hang in the air where their support was.
  if (role == Role::Scenery) world.simulation.WakeBodiesNear(bounds);
  if (role == Role::BodyPart && body) BodyProxy::Of(*body).Reshape();
  role = Role::QueriesOnly;
  shape.reset();
}

void ColliderProxy::Move() {
  const Bounds before = std::exchange(bounds, BoundsOf(*shape, getWorldTransform()));
  world.simulation.MoveCollider(*this, bounds);
  if (role == Role::Scenery) {
    world.simulation.WakeBodiesNear(before);
    world.simulation.WakeBodiesNear(bounds);
  } else if (role == Role::BodyPart && !IsSamePose(poseInBody, CurrentPoseInBody())) {
    // A part carried along by its body keeps its pose and costs no rebuild. The old pose stays the
    // reference until then, so small shifts add up: three of 0.0004 pass the limit.
    poseInBody = CurrentPoseInBody();
    BodyProxy::Of(*body).Reshape();
  }
}

btTransform ColliderProxy::CurrentPoseInBody() const {
  return ToBullet(body->transform.Position(), body->transform.Rotation()).inverseTimes(getWorldTransform());
}

}  // namespace quillory
