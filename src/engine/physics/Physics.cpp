/*
 * Answers casts and overlaps from the physics world. Each query first has the world catch up
 * through WorldAsItIsNow, then passes it a filter made of layer mask and trigger choice. Overlaps
 * come back as the colliders behind the proxies, and IgnoreContacts only changes the layer table.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/detail/PhysicsWorld.h"

namespace quillory::Physics {
namespace {

constexpr float kLongestCast = 10'000;

PhysicsWorld& WorldAsItIsNow() {
  PhysicsWorld& world = Service<PhysicsWorld>();
  world.CatchUp();
  return world;
}

PhysicsWorld::Filter Accepting(LayerMask mask, Triggers triggers) {
  // Captures copies, so the filter does not depend on the caller's arguments. Triggers pass only
  // when asked for, and still need a layer in the mask.
  return [mask, triggers](const ColliderProxy& proxy) {
    return mask.Has(proxy.collider.object.GetLayer()) && (triggers == Triggers::Hit || !proxy.collider.IsTrigger());
  };
}

std::vector<Collider*> Overlap(const btConvexShape& shape, const btTransform& pose, LayerMask mask, Triggers triggers) {
  std::vector<Collider*> found;
  for (const ColliderProxy* proxy : WorldAsItIsNow().Overlap(shape, pose, Accepting(mask, triggers))) {
    found.push_back(&proxy->collider);
  }
  return found;
}

}  // namespace

std::optional<Hit> CastRay(const Ray& ray, float maxDistance, LayerMask mask, Triggers triggers) {
  const Vec3 direction = Normalized(ray.direction);
  if (direction == kZero) return std::nullopt;
  // With a direction of length one, maxDistance is in world units whatever length the caller gave:
  // (0, 0, 5) and 2 reach 2 far. The cap keeps the end finite for an infinite distance.
  return WorldAsItIsNow().CastRay({ray.origin, direction}, std::min(maxDistance, kLongestCast),
                                  Accepting(mask, triggers));
}

std::optional<Hit> CastBox(const OrientedBox& box, Vec3 direction, float maxDistance, LayerMask mask,
                           Triggers triggers) {
  direction = Normalized(direction);
  // A box cast without a direction hits nothing, even where the box already touches something;
  // OverlapBox answers that.
  if (direction == kZero) return std::nullopt;
  return WorldAsItIsNow().CastShape(SharpBox(box.halfExtents), ToBullet(box.center, box.rotation), direction,
                                    std::min(maxDistance, kLongestCast), Accepting(mask, triggers));
}

std::vector<Collider*> OverlapBox(const OrientedBox& box, LayerMask mask, Triggers triggers) {
  return Overlap(SharpBox(box.halfExtents), ToBullet(box.center, box.rotation), mask, triggers);
}

std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask mask, Triggers triggers) {
  return Overlap(btSphereShape(radius), ToBullet(center, {}), mask, triggers);
}

void IgnoreContacts(Layer a, Layer b) { Service<PhysicsWorld>().layers.Separate(a, b); }

}  // namespace quillory::Physics
