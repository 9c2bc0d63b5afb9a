#pragma once

// GCC finds a false alarm in btBoxShape once it is inlined, system header or not.
#pragma GCC diagnostic push
#ifndef __clang__
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <btBulletDynamicsCommon.h>
#pragma GCC diagnostic pop

#include "engine/math/Bounds.h"

// The headers of this folder show Bullet, so only the sources of engine/physics may include them.
namespace quillory {

/// Metres by which sharp edges are rounded. More makes a groove of every seam between two floor boxes.
inline constexpr float kEdgeMargin = 0.001f;

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btTransform ToBullet(Vec3 position, Quat q) { return btTransform({q.x, q.y, q.z, q.w}, ToBullet(position)); }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

inline Bounds BoundsOf(const btCollisionShape& shape, const btTransform& pose) {
  btVector3 min;
  btVector3 max;
  shape.getAabb(pose, min, max);
  return {FromBullet(min), FromBullet(max)};
}

inline Bounds BoundsOf(const btCollisionObject& object) {
  const btBroadphaseProxy& handle = *object.getBroadphaseHandle();
  return {FromBullet(handle.m_aabbMin), FromBullet(handle.m_aabbMax)};
}

class SharpBox final : public btBoxShape {
 public:
  explicit SharpBox(Vec3 halfExtents) : btBoxShape(ToBullet(glm::max(glm::abs(halfExtents), 2 * kEdgeMargin))) {
    setMargin(kEdgeMargin);
  }
};

}  // namespace quillory
