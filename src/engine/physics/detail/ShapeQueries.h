#pragma once

#include <optional>

#include "engine/math/Ray.h"
#include "engine/physics/detail/Bullet.h"

// Exact tests against one object, which is a box, a sphere, a capsule or a mesh.
namespace quillory {

struct ShapeHit {
  float distance = 0;
  Vec3 point;
  Vec3 normal;
};

std::optional<ShapeHit> CastRayAt(const btCollisionObject& target, const Ray& ray, float length);
/// A mesh has no inside: only those of its triangles that the shape starts in are passed over.
std::optional<ShapeHit> CastShapeAt(const btCollisionObject& target, const btConvexShape& shape,
                                    const btTransform& pose, Vec3 direction, float length);
bool Overlaps(const btCollisionObject& target, const btConvexShape& shape, const btTransform& pose);

}  // namespace quillory
