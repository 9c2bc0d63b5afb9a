/*
 * Keeps the running colliders, bodies and joints, and drives a physics step and the queries.
 * Changes wait in lists until they are applied, colliders before bodies and joints last. A step
 * applies them, lets Bullet move the bodies, shows the result, and only then calls listeners.
 * Queries take candidates by bounding box from the broad phase, filter them, and test the rest
 * exactly.
 */
#include "engine/physics/detail/PhysicsWorld.h"

#include "engine/physics/Joint.h"
#include "engine/physics/detail/ShapeQueries.h"

namespace quillory {
namespace {

int Depth(const SceneObject& object) { return object.Parent() ? Depth(*object.Parent()) + 1 : 0; }

/// Of two hits equally near, the older collider's wins, whatever order they were found in.
class NearestHit {
 public:
  void Offer(ColliderProxy& candidate, const std::optional<ShapeHit>& offered) {
    if (!offered) return;
    // With hits at distance 2 from colliders 7 and 3, (2, 7) < (2, 3) is false, so 3 replaces 7;
    // offered the other way round, (2, 3) < (2, 7) holds and 3 stays.
    if (collider && std::pair(hit.distance, collider->id) < std::pair(offered->distance, candidate.id)) return;
    collider = &candidate;
    hit = *offered;
  }
  std::optional<Hit> Result() const {
    if (!collider) return std::nullopt;
    return Hit{collider->collider, collider->collider.object, hit.point, hit.normal, hit.distance};
  }

 private:
  ColliderProxy* collider = nullptr;
  ShapeHit hit;
};

}  // namespace

ColliderId PhysicsWorld::Add(ColliderProxy& collider) {
  // Ids start at 1 and rise, so a lower id means an older collider.
  colliders[++lastId] = &collider;
  return lastId;
}

void PhysicsWorld::Add(Joint& joint) {
  joints.push_back(&joint);
  areBodiesRebuilt = true;
}

void PhysicsWorld::Remove(ColliderProxy& collider) {
  // The tracker keeps only the id. Its next report no longer finds the collider, and so ends all
  // its overlaps.
  triggers.NoteChanged(collider);
  colliders.erase(collider.id);
}

void PhysicsWorld::Remove(BodyProxy& body) {
  // Any joint may hold this body, so all let go now; the flag has the remaining ones connected
  // again at the next catch-up.
  for (Joint* joint : joints) joint->Disconnect();
  areBodiesRebuilt = true;
  std::erase(bodies, &body);
  std::erase(staleBodies, &body);
}

void PhysicsWorld::Remove(Joint& joint) {
  joint.Disconnect();
  std::erase(joints, &joint);
}

ColliderProxy* PhysicsWorld::Find(ColliderId id) const {
  const auto found = colliders.find(id);
  return found == colliders.end() ? nullptr : found->second;
}

void PhysicsWorld::CatchUp() {
  for (const ColliderId id : staleColliders) {
    // A collider removed after it was noted is no longer found, and is skipped.
    if (ColliderProxy* collider = Find(id)) {
      collider->Refresh();
      triggers.NoteChanged(*collider);
    }
  }
  staleColliders.clear();
  for (BodyProxy* body : staleBodies) body->Refresh();
  staleBodies.clear();
  if (std::exchange(areBodiesRebuilt, false)) {
    SortBodies();
    ReconnectJoints();
  }
}

void PhysicsWorld::SortBodies() {
  // Stable, so bodies of equal depth keep their order from one sort to the next.
  std::ranges::stable_sort(bodies, {}, [](const BodyProxy* body) { return Depth(body->owner.object); });
}

void PhysicsWorld::ReconnectJoints() {
  for (Joint* joint : joints) {
    joint->Disconnect();
    joint->Connect();
  }
}

void PhysicsWorld::Step() {
  CatchUp();
  for (BodyProxy* body : bodies) {
    if (body->IsSimulated()) body->BeginStep();
  }
  simulation.Step();
  contacts.Collect();
  for (BodyProxy* body : bodies) {
    if (body->IsSimulated()) body->EndStep();
  }
  ShowBodies(1);
  // Showing the bodies may have made colliders stale, and the triggers must be checked where the
  // step left them.
  CatchUp();
  triggers.Report();
  contacts.Report();
}

void PhysicsWorld::ShowBodies(float fraction) {
  CatchUp();
  for (BodyProxy* body : bodies) {
    if (body->IsSimulated()) body->Show(fraction);
  }
}

std::optional<Hit> PhysicsWorld::CastRay(const Ray& ray, float length, const Filter& accepts) {
  NearestHit nearest;
  simulation.VisitAlong(ray, length, kZero, [&](ColliderProxy& collider) {
    if (accepts(collider)) nearest.Offer(collider, CastRayAt(collider, ray, length));
  });
  return nearest.Result();
}

std::optional<Hit> PhysicsWorld::CastShape(const btConvexShape& shape, const btTransform& pose, Vec3 direction,
                                           float length, const Filter& accepts) {
  NearestHit nearest;
  const Bounds bounds = BoundsOf(shape, pose);
  // Sweeping a box equals casting a ray from its centre against boxes grown by half its size.
  simulation.VisitAlong({bounds.Center(), direction}, length, bounds.Size() / 2.f, [&](ColliderProxy& collider) {
    if (accepts(collider)) nearest.Offer(collider, CastShapeAt(collider, shape, pose, direction, length));
  });
  return nearest.Result();
}

std::vector<ColliderProxy*> PhysicsWorld::Overlap(const btConvexShape& shape, const btTransform& pose,
                                                  const Filter& accepts) {
  std::vector<ColliderProxy*> found;
  simulation.VisitWithin(BoundsOf(shape, pose), [&](ColliderProxy& collider) {
    if (accepts(collider) && Overlaps(collider, shape, pose)) found.push_back(&collider);
  });
  // The broad phase visits in no fixed order; sorting by id makes the result repeatable.
  std::ranges::sort(found, {}, &ColliderProxy::id);
  return found;
}

}  // namespace quillory
