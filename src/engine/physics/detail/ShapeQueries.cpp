/*
 * Sweeps a convex shape against a collision object, or tells whether the two overlap. The object
 * is split into convex pieces: itself if it is convex, otherwise the mesh triangles near the
 * shape. Both queries rest on the signed gap between the shape and one piece; the sweep measures
 * it again after each advance until the two touch.
 */
#include "engine/physics/detail/ShapeQueries.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

#include <functional>

namespace quillory {
namespace {

constexpr float kTouching = 5e-4f;  ///< Metres; shapes this near touch, and overlap only when deeper than this.
// Bounds the work of one sweep. When the advances run out, the place reached so far is returned as
// the hit.
constexpr int kMostAdvances = 32;

/// A convex piece of a target, and the way it faces when it has only one side.
struct Piece {
  // Both members are references, and a triangle lives only during the visit, so a piece must not
  // be kept after it.
  const btConvexShape& shape;
  const btTransform& pose;
  Vec3 facing;
};

void ForEachPiece(const btCollisionObject& target, const Bounds& near, const std::function<void(const Piece&)>& visit) {
  const btCollisionShape& shape = *target.getCollisionShape();
  const btTransform& pose = target.getWorldTransform();
  // A zero facing marks a two-sided piece: its dot product with any direction is 0, so the
  // back-face test never drops it.
  if (shape.isConvex()) return visit({static_cast<const btConvexShape&>(shape), pose, kZero});

  struct Triangles final : btTriangleCallback {
    Triangles(const btTransform& meshPose, const std::function<void(const Piece&)>& visitor)
        : pose(meshPose), visit(visitor) {}
    void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
      btTriangleShape triangle(corners[0], corners[1], corners[2]);
      // Bullet's default margin would thicken the triangle and bring hits too early.
      triangle.setMargin(0);
      const btVector3 facing = pose.getBasis() * (corners[1] - corners[0]).cross(corners[2] - corners[0]);
      // A triangle without area has no facing and is left out. The facing is not of unit length;
      // only its sign along the sweep matters.
      if (!facing.isZero()) visit({triangle, pose, FromBullet(facing)});
    }
    const btTransform& pose;
    const std::function<void(const Piece&)>& visit;
  } triangles(pose, visit);

  btVector3 min;
  btVector3 max;
  // The mesh is searched in its own space. The turned box is boxed again, so it may yield more
  // triangles than needed but misses none.
  btTransformAabb(ToBullet(near.min), ToBullet(near.max), kEdgeMargin, pose.inverse(), min, max);
  static_cast<const btConcaveShape&>(shape).processAllTriangles(&triangles, min, max);
}

/// The point of the piece nearest to the shape; the distance is negative where they overlap.
ShapeHit Gap(const btConvexShape& shape, const btTransform& pose, const Piece& piece) {
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver depthSolver;
  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA = pose;
  input.m_transformB = piece.pose;
  btPointCollector gap;
  btGjkPairDetector(&shape, &piece.shape, &simplex, &depthSolver).getClosestPoints(input, gap, nullptr);
  // Without an answer the two count as infinitely deep: a sweep that starts so passes the piece
  // over, and an overlap test says yes.
  if (!gap.m_hasResult) return {-kInfinity};
  return {gap.m_distance, FromBullet(gap.m_pointInWorld), FromBullet(gap.m_normalOnBInWorld)};
}

// Each advance goes as far as the plane between the two, which cannot overshoot.
std::optional<ShapeHit> Sweep(const btConvexShape& shape, btTransform pose, Vec3 direction, float length,
                              const Piece& piece) {
  ShapeHit gap = Gap(shape, pose, piece);
  if (gap.distance < -kTouching) return std::nullopt;
  float travelled = 0;
  for (int advance = 0; advance < kMostAdvances; ++advance) {
    const float closing = -Dot(direction, gap.normal);
    // Moving along the surface or away from it can never close the gap, and would make the stride
    // huge.
    if (closing < 1e-4f) return std::nullopt;
    if (gap.distance < kTouching) break;
    // With a gap of 1 and a direction 60 degrees off the normal, closing is 0.5 and the stride 2.
    const float stride = gap.distance / closing;
    travelled += stride;
    if (travelled > length) return std::nullopt;
    pose.getOrigin() += ToBullet(direction * stride);
    const ShapeHit next = Gap(shape, pose, piece);
    // The normal of shapes that touch is unreliable, so the last one stands.
    gap = next.distance < kTouching ? ShapeHit{0, next.distance == -kInfinity ? gap.point : next.point, gap.normal}
                                    : next;
  }
  return ShapeHit{travelled, gap.point, gap.normal};
}

}  // namespace

std::optional<ShapeHit> CastShapeAt(const btCollisionObject& target, const btConvexShape& shape,
                                    const btTransform& pose, Vec3 direction, float length) {
  Bounds swept = BoundsOf(shape, pose);
  swept.Include(Bounds{swept.min + direction * length, swept.max + direction * length});
  std::optional<ShapeHit> nearest;
  ForEachPiece(target, swept, [&](const Piece& piece) {
    if (Dot(piece.facing, direction) > 0) return;
    // Later pieces are swept only as far as the nearest hit, so any new hit is at least as near
    // and can replace it without a comparison.
    if (auto hit = Sweep(shape, pose, direction, nearest ? nearest->distance : length, piece)) nearest = hit;
  });
  return nearest;
}

bool Overlaps(const btCollisionObject& target, const btConvexShape& shape, const btTransform& pose) {
  bool overlaps = false;
  ForEachPiece(target, BoundsOf(shape, pose),
               [&](const Piece& piece) { overlaps = overlaps || Gap(shape, pose, piece).distance < -kTouching; });
  return overlaps;
}

}  // namespace quillory
