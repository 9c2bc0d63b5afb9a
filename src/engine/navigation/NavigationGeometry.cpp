/*
 * Gathers world-space triangles and their common extent for baking. A box becomes twelve triangles
 * and, if it stands upright, also a solid from its base to its top.
 */
#include "engine/navigation/NavigationGeometry.h"

namespace quillory {

void NavigationGeometry::AddTriangle(Vec3 a, Vec3 b, Vec3 c) {
  triangles.push_back({a, b, c});
  for (const Vec3& corner : triangles.back()) extent.Include(corner);
}

void NavigationGeometry::AddBox(Vec3 center, Vec3 size, const Mat4& toWorld) {
  const Vec3 middle = toWorld * Vec4(center, 1);
  std::array<Vec3, 3> halves;
  for (int axis = 0; axis < 3; ++axis) halves[axis] = Vec3(toWorld[axis]) * (size[axis] / 2);

  for (int face = 0; face < 6; ++face) {
    const Vec3 out = face < 3 ? halves[face] : -halves[face - 3];
    Vec3 u = halves[(face + 1) % 3];
    Vec3 v = halves[(face + 2) % 3];
    // Two axes that cross inwards are swapped, so the fronts face out of the box even when toWorld
    // mirrors it.
    if (Dot(Cross(u, v), out) < 0) std::swap(u, v);
    const Vec3 at = middle + out;
    const std::array<Vec3, 4> corners{at - u - v, at + u - v, at + u + v, at - u + v};
    AddTriangle(corners[0], corners[1], corners[2]);
    AddTriangle(corners[0], corners[2], corners[3]);
    // Only a face within about 2.6 degrees of straight down makes a solid. With its middle at
    // height 1 and half a height of 1, out.y is -1 and the top 2.
    if (Normalized(out).y < -0.999f) solids.push_back({corners, middle.y - out.y});
  }
}

bool IsWalkable(const NavigationGeometry::Triangle& triangle, float steepestSlope) {
  const auto& [a, b, c] = triangle;
  return Normalized(Cross(b - a, c - a)).y > std::cos(Radians(steepestSlope));
}

}  // namespace quillory
