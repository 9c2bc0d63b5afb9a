#pragma once

#include <array>
#include <vector>

#include "engine/math/Bounds.h"

namespace quillory {

/// The floors and obstacles that a navigation mesh is baked from, in world space.
class NavigationGeometry {
 public:
  using Triangle = std::array<Vec3, 3>;

  /// The inside of an upright box, which its faces alone would leave as a hollow room.
  struct Solid {
    std::array<Vec3, 4> base;
    float top;
  };

  /// Its front is where Cross(b - a, c - a) points; only a front that faces up is walked on.
  void AddTriangle(Vec3 a, Vec3 b, Vec3 c);
  /// `center` and `size` are in the space that `toWorld` places.
  void AddBox(Vec3 center, Vec3 size, const Mat4& toWorld = Mat4(1));

  const std::vector<Triangle>& Triangles() const { return triangles; }
  const std::vector<Solid>& Solids() const { return solids; }
  const Bounds& Extent() const { return extent; }

 private:
  std::vector<Triangle> triangles;
  std::vector<Solid> solids;
  Bounds extent;
};

/// Whether the front of `triangle` faces up and is no steeper than `steepestSlope` degrees.
bool IsWalkable(const NavigationGeometry::Triangle& triangle, float steepestSlope);

}  // namespace quillory
