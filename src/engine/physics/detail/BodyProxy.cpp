/*
 * Keeps a Bullet body and its owner's transform in step. Changes only mark the proxy stale;
 * Refresh later takes in outside writes and then rebuilds the body if needed. Around each step,
 * BeginStep puts acceleration and drag into the velocities, and EndStep reads the result into
 * `current`, with the pose before it in `previous`. Show writes a blend of the two to the
 * transform and notes it in `shown`, by which outside writes are told apart.
 */
#include "engine/physics/detail/BodyProxy.h"

#include "engine/physics/detail/BodyShape.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace quillory {
namespace {

constexpr float kSleepSpeed = 0.05f;     ///< Metres a second; a body slower than this for 2 s falls asleep.
constexpr float kSleepSpin = 0.15f;      ///< Radians a second.
constexpr float kShortestSweep = 0.02f;  ///< Metres a step; contacts alone stop a slower body in time.
constexpr float kSweepOverlap = 0.002f;  ///< Metres that a stopped body is left inside, so that it finds the contact.

Vec3 Freedom(glm::bvec3 frozen) { return kOne - Vec3(frozen); }

}  // namespace

BodyProxy::BodyProxy(RigidBody& body) : btRigidBody(0, nullptr, nullptr), owner(body), world(Service<PhysicsWorld>()) {
  // Otherwise Bullet replaces the body's own gravity with the world's when the body is added.
  setFlags(BT_DISABLE_WORLD_GRAVITY);
  setCollisionFlags(getCollisionFlags() | CF_CUSTOM_MATERIAL_CALLBACK);
  setSleepingThresholds(kSleepSpeed, kSleepSpin);
}

BodyProxy::~BodyProxy() { LeaveWorld(); }

void BodyProxy::FollowOwner() {
  if (!owner.IsRunning()) return LeaveWorld();
  if (!std::exchange(isInWorld, true)) {
    owner.transform.Watch(*this);
    world.Add(*this);
  }
  if (owner.IsKinematic()) LeaveSimulation();
  Reshape();
}

void BodyProxy::LeaveWorld() {
  if (!std::exchange(isInWorld, false)) return;
  owner.transform.Unwatch(*this);
  LeaveSimulation();
  world.Remove(*this);
  // A flag left set would keep OnTransformMoved from noting the body after it joins again.
  isStale = false;
}

void BodyProxy::LeaveSimulation() {
  if (std::exchange(isSimulated, false)) world.simulation.RemoveBody(*this);
}

void BodyProxy::Reshape() {
  // Outside the world this flag simply waits until FollowOwner brings the body back.
  needsShape = true;
  OnTransformMoved();
}

void BodyProxy::OnTransformMoved() {
  if (isInWorld && !std::exchange(isStale, true)) world.NoteStale(*this);
}

void BodyProxy::Refresh() {
  isStale = false;
  AdoptOutsideWrites();
  if (std::exchange(needsShape, false)) Rebuild();
}

void BodyProxy::AdoptOutsideWrites() {
  const Pose written = TransformPose();
  if (isSimulated && written == shown) return;
  // Both poses take the written value, so that Show does not blend across a teleport. Position and
  // rotation are compared apart: writing one leaves the other's motion alone.
  if (!isSimulated || written.position != shown.position) previous.position = current.position = written.position;
  if (!isSimulated || written.rotation != shown.rotation) previous.rotation = current.rotation = written.rotation;
  shown = written;
  // The broad phase still holds the bounds from before the move, so this wakes what rested against
  // the body there. It has to precede Place.
  if (isSimulated) world.simulation.WakeBodiesNear(BoundsOf(*this));
  Place();
}

void BodyProxy::Place() {
  setCenterOfMassTransform(ToBullet(current.position + current.rotation * centerOfMass, current.rotation));
}

void BodyProxy::Rebuild() {
  // Bullet must let go of the body before the assignment below frees its old shape.
  LeaveSimulation();
  BodyShape made = MakeBodyShape(owner);
  shape = std::move(made.shape);
  centerOfMass = made.centerOfMass;
  innerRadius = made.innerRadius;
  setCollisionShape(shape.get());

  const float mass = owner.IsKinematic() ? 0 : owner.Mass();
  setMassProps(mass, ToBullet(made.inertia * mass));
  setGravity(ToBullet(owner.UsesGravity() ? Physics::kGravity : kZero));
  setLinearFactor(ToBullet(Freedom(owner.Frozen().position)));
  setAngularFactor(ToBullet(Freedom(owner.Frozen().rotation)));
  // The centre of mass may have shifted within the body, which moves Bullet's frame though the
  // transform stays.
  Place();

  isSimulated = !owner.IsKinematic();
  if (isSimulated) world.simulation.AddBody(*this, innerRadius > 0);
  world.NoteRebuiltBody();
}

void BodyProxy::BeginStep() {
  const btVector3 gain = ToBullet(std::exchange(acceleration, kZero) * Time::kStep);
  if (!isActive()) return;
  // Dividing cannot reverse the motion, however strong the drag: drag times step of 1 halves the
  // speed, and 3 leaves a quarter.
  setLinearVelocity((getLinearVelocity() + gain) * getLinearFactor() / (1 + owner.drag * Time::kStep));
  setAngularVelocity(getAngularVelocity() * getAngularFactor() / (1 + owner.angularDrag * Time::kStep));
}

void BodyProxy::EndStep() {
  // Comes before the early return, so that a body that fell asleep has equal poses and stays still
  // in Show.
  previous = current;
  if (!isActive()) return;
  // `current` is still the pose before the step here, which makes this the sweep's start. The
  // sweep may pull Bullet's origin back, so the position is read after it.
  StopAtFirstSurface(current.position + current.rotation * centerOfMass);
  if (!getAngularFactor().isZero()) current.rotation = FromBullet(getOrientation());
  current.position = FromBullet(getCenterOfMassPosition()) - current.rotation * centerOfMass;
  showsCurrent = false;
}

// Bullet's own continuous collision leaves compound shapes out. The body keeps its velocity, so the next step's contact
// bounces it and reports the collision as usual.
void BodyProxy::StopAtFirstSurface(Vec3 from) {
  const Vec3 path = FromBullet(getCenterOfMassPosition()) - from;
  const float travel = Length(path);
  // Also keeps a zero length out of the division below.
  if (travel < kShortestSweep || innerRadius == 0) return;

  const Ray ray{from, path / travel};
  // The centre comes within innerRadius of a slanted surface well before it reaches it along the
  // path. Three radii more cover slants down to a cosine of about 1/3.
  const std::optional<Hit> hit = world.CastRay(ray, travel + 3 * innerRadius, [&](const ColliderProxy& other) {
    const bool isScenery = !other.collider.IsTrigger() && (!other.body || other.body->IsKinematic());
    return isScenery && world.layers.Meet(owner.object.GetLayer(), other.collider.object.GetLayer());
  });
  if (!hit) return;
  // Where the centre must stop. For a hit at 1 m and a radius of 0.1 that is 0.902 head on, but
  // 0.804 at 60 degrees from the normal.
  const float room = hit->distance - (innerRadius - kSweepOverlap) / -Dot(ray.direction, hit->normal);
  const bool hasCrossed = hit->distance < travel;
  // A centre that would pass the surface is held back in any case, at worst where it started.
  // Otherwise a body already at the surface is left to its contacts.
  if (hasCrossed || (room > kSweepOverlap && room < travel)) {
    getWorldTransform().setOrigin(ToBullet(ray.At(std::clamp(room, 0.f, travel))));
  }
}

void BodyProxy::Show(float fraction) {
  const bool isCurrent = fraction == 1 || previous == current;
  if (isCurrent && showsCurrent) return;
  showsCurrent = isCurrent;
  const bool isTurning = !isCurrent && previous.rotation != current.rotation;
  owner.transform.SetPose(isCurrent ? current.position : Lerp(previous.position, current.position, fraction),
                          isTurning ? Lerp(previous.rotation, current.rotation, fraction) : current.rotation);
  // Read back rather than copied from the pose, because the transform may round what it is given,
  // and AdoptOutsideWrites compares exactly.
  shown = TransformPose();
}

}  // namespace quillory
