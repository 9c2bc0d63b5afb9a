#include "engine/physics/detail/Contacts.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include "engine/physics/detail/NotifyCollider.h"
#include "engine/physics/detail/PhysicsWorld.h"

// A contact carries the ids of its two colliders in m_index0 and m_index1.
namespace quillory {
namespace {

constexpr ColliderId kFalseContact = 0;
constexpr float kSeamHeight = 0.001f;     ///< Metres that an edge may stand out of a surface and still be a seam.
constexpr float kTouchDistance = 0.002f;  ///< Metres.
constexpr float kSameDirection = 0.99999f;
constexpr float kNearlyFaceOn = 0.997f;

bool IsTriangle(const btCollisionObjectWrapper& side) {
  return side.getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE;
}

ColliderId IdOf(const btCollisionObjectWrapper& side) {
  return IsTriangle(side) ? side.getCollisionObject()->getUserIndex() : side.getCollisionShape()->getUserIndex();
}

btVector3 TriangleFacing(const btCollisionObjectWrapper& side) {
  btVector3 facing;
  static_cast<const btTriangleShape*>(side.getCollisionShape())->calcNormal(facing);
  return side.getWorldTransform().getBasis() * facing;
}

// Written so that a triangle without area, which faces nowhere, is one too.
bool IsBackFace(const btCollisionObjectWrapper& side, const btVector3& outward) {
  return IsTriangle(side) && !(TriangleFacing(side).dot(outward) > 0);
}

// Against a large box, and just past a seam, the normal comes out a little askew: a frictionless body would drift or
// hop.
void SnapToFace(const btCollisionObjectWrapper& side, btVector3& normal) {
  if (!side.getCollisionObject()->isStaticObject()) return;
  const auto snapTo = [&](const btVector3& face) {
    const float alignment = face.dot(normal);
    if (std::abs(alignment) > kNearlyFaceOn) normal = alignment > 0 ? face : -face;
  };
  if (IsTriangle(side)) return snapTo(TriangleFacing(side));
  if (side.getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE) return;
  for (int axis = 0; axis < 3; ++axis) snapTo(side.getWorldTransform().getBasis().getColumn(axis));
}

// Bullet sees to this between two simulated bodies, but a kinematic one is scenery to it.
bool AreJoined(const ColliderProxy& a, const ColliderProxy& b) {
  return a.body && b.body && !BodyProxy::Of(*a.body).checkCollideWith(&BodyProxy::Of(*b.body));
}

bool OnContactFound(btManifoldPoint& contact, const btCollisionObjectWrapper* a, int /*partA*/, int /*indexA*/,
                    const btCollisionObjectWrapper* b, int /*partB*/, int /*indexB*/) {
  const PhysicsWorld& world = Service<PhysicsWorld>();
  contact.m_index0 = IdOf(*a);
  contact.m_index1 = IdOf(*b);
  const ColliderProxy& firstProxy = *world.Find(contact.m_index0);
  const ColliderProxy& secondProxy = *world.Find(contact.m_index1);
  const Collider& first = firstProxy.collider;
  const Collider& second = secondProxy.collider;
  contact.m_combinedFriction = std::sqrt(first.friction * second.friction);
  contact.m_combinedRestitution = std::max(first.bounciness, second.bounciness);

  btVector3& normal = contact.m_normalWorldOnB;
  SnapToFace(*a, normal);
  SnapToFace(*b, normal);
  if (!world.layers.Meet(first.object.GetLayer(), second.object.GetLayer()) || AreJoined(firstProxy, secondProxy) ||
      IsBackFace(*a, -normal) || IsBackFace(*b, normal)) {
    contact.m_index0 = kFalseContact;
  }
  return true;
}

}  // namespace

Contacts::Contacts(PhysicsWorld& physicsWorld) : world(physicsWorld) { gContactAddedCallback = OnContactFound; }

void Contacts::DropFalseOnes() {
  MarkSeams();
  for (btPersistentManifold* manifold : world.simulation.Manifolds()) {
    for (int i = manifold->getNumContacts() - 1; i >= 0; --i) {
      if (manifold->getContactPoint(i).m_index0 == kFalseContact) manifold->removeContactPoint(i);
    }
  }
}

// A collider that a surface holds off cannot reach an edge that lies in that surface's plane, yet Bullet makes a
// slanted contact with the edge, and a sliding body would trip over it.
void Contacts::MarkSeams() {
  supports.clear();
  for (btPersistentManifold* manifold : world.simulation.Manifolds()) {
    for (int i = 0; i < manifold->getNumContacts(); ++i) {
      btManifoldPoint& contact = manifold->getContactPoint(i);
      if (contact.m_index0 == kFalseContact) continue;
      const Vec3 normal = FromBullet(contact.m_normalWorldOnB);
      if (manifold->getBody1()->isStaticObject() && manifold->getBody0()->isActive()) {
        supports.push_back({contact.m_index0, &contact, FromBullet(contact.m_positionWorldOnB), normal});
      } else if (manifold->getBody0()->isStaticObject() && manifold->getBody1()->isActive()) {
        supports.push_back({contact.m_index1, &contact, FromBullet(contact.m_positionWorldOnA), -normal});
      }
    }
  }
  for (const Support& edge : supports) {
    const auto hides = [&](const Support& surface) {
      return surface.part == edge.part && surface.contact->getDistance() < edge.contact->getDistance() &&
             Dot(surface.normal, edge.normal) < kSameDirection &&
             Dot(edge.point - surface.point, surface.normal) < kSeamHeight;
    };
    if (std::ranges::any_of(supports, hides)) edge.contact->m_index0 = kFalseContact;
  }
}

void Contacts::Collect() {
  touches.swap(earlierTouches);
  touches.clear();
  for (const btPersistentManifold* manifold : world.simulation.Manifolds()) {
    for (int i = 0; i < manifold->getNumContacts(); ++i) {
      const btManifoldPoint& contact = manifold->getContactPoint(i);
      if (contact.getDistance() > kTouchDistance && contact.getAppliedImpulse() == 0) continue;
      const float towardsLower = contact.m_index0 < contact.m_index1 ? 1.f : -1.f;
      touches.push_back({std::minmax(contact.m_index0, contact.m_index1), FromBullet(contact.m_positionWorldOnB),
                         FromBullet(contact.m_normalWorldOnB) * towardsLower});
      break;
    }
  }
  std::ranges::sort(touches, {}, &Touch::ids);
}

void Contacts::Report() {
  struct Impact {
    Collider& receiver;
    Collision collision;
  };
  std::vector<Impact> impacts;
  for (const Touch& touch : touches) {
    if (std::ranges::binary_search(earlierTouches, touch.ids, {}, &Touch::ids)) continue;
    const ColliderProxy* first = world.Find(touch.ids.first);
    const ColliderProxy* second = world.Find(touch.ids.second);
    if (!first || !second) continue;
    impacts.push_back({first->collider, {second->collider, touch.point, touch.normal}});
    impacts.push_back({second->collider, {first->collider, touch.point, -touch.normal}});
  }
  for (const Impact& impact : impacts) {
    NotifyCollider<CollisionListener>(
        impact.receiver, [&](CollisionListener& listener) { listener.OnCollisionEnter(impact.collision); });
  }
}

}  // namespace quillory
