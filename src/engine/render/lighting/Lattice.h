#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/Bounds.h"

namespace quillory {

/// Points in rows along the axes, which know whether a surface lies between them and each of their six neighbours.
/// Light that only passes from neighbour to neighbour cannot get through a wall, however thin.
class Lattice {
 public:
  /// Reaches a little beyond `bounds`.
  Lattice(const Bounds& bounds, float metresApart);

  void AddSurface(const std::array<Vec3, 3>& triangle, bool isTwoSided);

  size_t Count() const { return sides.size(); }
  int IndexOf(Int3 point) const { return point.x + strides.y * point.y + strides.z * point.z; }
  Vec3 PositionOf(Int3 point) const { return origin + Vec3(point) * spacing; }
  /// `way` is 1 or -1.
  bool IsOpen(int index, int axis, int way) const { return sides[index][Side(axis, way)] == kOpen; }
  /// Whether the point is inside something; only known next to a surface.
  bool IsBuried(int index) const;

  const float spacing;
  const Vec3 origin;
  const Int3 size;
  const Int3 strides;

 private:
  static constexpr uint8_t kOpen = 255;

  static int Side(int axis, int way) { return axis * 2 + (way > 0); }
  void CutRow(Vec3 crossing, int axis, bool facesOn, bool isTwoSided);

  /// For each side, the distance to the nearest surface in the upper bits, and whether that shows its back in the
  /// lowest.
  std::vector<std::array<uint8_t, 6>> sides;
};

}  // namespace quillory
