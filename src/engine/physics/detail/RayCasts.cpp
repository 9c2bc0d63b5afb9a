/*
 * Casts a ray against one collision object by solving for the hit directly, except for meshes,
 * whose triangles Bullet walks. The ray is first moved into the object's own space, then handed to
 * the solver for its shape, and the hit is turned back into world space. A ray that starts inside
 * a box, sphere or capsule does not hit it.
 */
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/detail/ShapeQueries.h"

// Bullet's rays against convex shapes are iterative and rough. These are exact: a level floor's normal is straight up.
namespace quillory {
namespace {

struct LocalHit {
  float distance;
  Vec3 normal;
};

// Cuts the ray with the three pairs of faces: it is inside from the last entry to the first exit.
// With half extents of 1, a ray from (-3, 0, 0) along +x enters at 2, leaves at 4, and gets the
// normal (-1, 0, 0).
std::optional<LocalHit> HitBox(const Ray& ray, Vec3 halfExtents) {
  LocalHit entry{-kInfinity, kZero};
  float exit = kInfinity;
  for (int axis = 0; axis < 3; ++axis) {
    if (ray.direction[axis] == 0) {
      // A ray parallel to these faces never crosses them, so it must already run between them.
      if (std::abs(ray.origin[axis]) > halfExtents[axis]) return std::nullopt;
      continue;
    }
    const float side = ray.direction[axis] > 0 ? -1.f : 1.f;
    const float near = (side * halfExtents[axis] - ray.origin[axis]) / ray.direction[axis];
    exit = std::min(exit, (-side * halfExtents[axis] - ray.origin[axis]) / ray.direction[axis]);
    if (near > entry.distance) {
      entry = {near, kZero};
      entry.normal[axis] = side;
    }
  }
  // A negative entry means that the ray starts inside or that the box lies behind; an entry after
  // the exit is a miss.
  if (entry.distance < 0 || entry.distance > exit) return std::nullopt;
  return entry;
}

/// How far along `direction`, of any length, a point from `origin` comes within `radius` of zero; negative for never.
float DistanceToRound(Vec3 origin, Vec3 direction, float radius) {
  const float speedSquared = Dot(direction, direction);
  if (speedSquared == 0) return -1;
  // From (-5, 3, 0) along (2, 0, 0) with radius 5, the closest approach is at 2.5 and misses by 3.
  // Half the chord is 4, which takes 2 at that speed, so the result is 0.5.
  const float closest = -Dot(origin, direction) / speedSquared;
  const Vec3 miss = origin + direction * closest;
  const float halfChordSquared = radius * radius - Dot(miss, miss);
  return halfChordSquared < 0 ? -1 : closest - std::sqrt(halfChordSquared / speedSquared);
}

std::optional<LocalHit> HitCapsule(const Ray& ray, float radius, float reach) {
  // The offset from the nearest point of the capsule's core line. A reach of 0 shrinks that line
  // to a point, which makes a sphere.
  const auto fromAxis = [reach](Vec3 point) { return point - kUp * std::clamp(point.y, -reach, reach); };
  if (Length(fromAxis(ray.origin)) < radius) return std::nullopt;

  // Seen from above, the side wall is a circle. The flattened direction is not brought back to
  // unit length, so the result still counts along the whole ray.
  float nearest = DistanceToRound(Flat(ray.origin), Flat(ray.direction), radius);
  if (nearest < 0 || std::abs(ray.At(nearest).y) > reach) nearest = kInfinity;
  for (const float end : {-reach, reach}) {
    const float distance = DistanceToRound(ray.origin - kUp * end, ray.direction, radius);
    if (distance >= 0) nearest = std::min(nearest, distance);
  }
  if (nearest == kInfinity) return std::nullopt;
  return LocalHit{nearest, Normalized(fromAxis(ray.At(nearest)))};
}

std::optional<LocalHit> HitMesh(const Ray& ray, float length, const btBvhTriangleMeshShape& mesh) {
  struct Nearest final : btTriangleRaycastCallback {
    using btTriangleRaycastCallback::btTriangleRaycastCallback;
    btScalar reportHit(const btVector3& normal, btScalar fraction, int /*part*/, int /*triangle*/) override {
      hit = {fraction * m_from.distance(m_to), FromBullet(normal)};
      // Bullet takes the returned fraction as its new limit, so a later triangle is reported only
      // if it is nearer.
      return fraction;
    }
    std::optional<LocalHit> hit;
  };

  // A ray far longer than the way to the mesh would cost precision.
  const Bounds bounds = BoundsOf(mesh, btTransform::getIdentity());
  // The centre's distance plus the whole diagonal reaches past every corner. With the centre 10
  // away and a diagonal of 4, a ray of length 1000 is cut to 14.
  const float useful = std::min(length, Distance(ray.origin, bounds.Center()) + Length(bounds.Size()));
  Nearest nearest(ToBullet(ray.origin), ToBullet(ray.At(useful + kEdgeMargin)), Nearest::kF_FilterBackfaces);
  // The walk changes nothing, though Bullet does not declare it so.
  const_cast<btBvhTriangleMeshShape&>(mesh).performRaycast(&nearest, nearest.m_from, nearest.m_to);
  return nearest.hit;
}

std::optional<LocalHit> HitShape(const Ray& ray, float length, const btCollisionShape& shape) {
  switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
      return HitBox(ray, FromBullet(static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin()));
    case SPHERE_SHAPE_PROXYTYPE:
      return HitCapsule(ray, static_cast<const btSphereShape&>(shape).getRadius(), 0);
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& capsule = static_cast<const btCapsuleShape&>(shape);
      return HitCapsule(ray, capsule.getRadius(), capsule.getHalfHeight());
    }
    default:
      // Any other shape type is cast to a mesh unchecked, so callers must pass only the four kinds
      // handled here.
      return HitMesh(ray, length, static_cast<const btBvhTriangleMeshShape&>(shape));
  }
}

}  // namespace

std::optional<ShapeHit> CastRayAt(const btCollisionObject& target, const Ray& ray, float length) {
  const btTransform& pose = target.getWorldTransform();
  // The direction is only rotated, not moved. As the pose has no scale, distances in local space
  // hold in the world too.
  const Ray local{FromBullet(pose.invXform(ToBullet(ray.origin))),
                  FromBullet(ToBullet(ray.direction) * pose.getBasis())};
  const std::optional<LocalHit> hit = HitShape(local, length, *target.getCollisionShape());
  // The box and capsule solvers ignore the length, and the mesh ray runs slightly over it, so the
  // limit is applied here.
  if (!hit || hit->distance > length) return std::nullopt;
  return ShapeHit{hit->distance, ray.At(hit->distance), FromBullet(pose.getBasis() * ToBullet(hit->normal))};
}

}  // namespace quillory
