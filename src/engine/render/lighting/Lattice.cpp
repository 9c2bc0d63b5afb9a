/*
 * Turns triangles into marks on the gaps between neighbouring points. AddSurface finds where a
 * triangle crosses the rows along each axis, and CutRow notes each crossing on the facing sides of
 * the two points around it. IsBuried reads those notes, so its answer holds only once the surfaces
 * are in.
 */
#include "engine/render/lighting/Lattice.h"

namespace quillory {
namespace {

/// In spacings. Odd figures, so that no point lies exactly in a wall that was built on round ones.
constexpr Vec3 kMargin{1.4631f, 1.5377f, 1.4819f};

float Cross2(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

// At 0.5 metres apart, 10 metres give 20 + 5 = 25 points, from about 1.5 spacings before the
// bounds to 2.5 beyond.
Lattice::Lattice(const Bounds& bounds, float metresApart)
    : spacing(metresApart),
      origin(bounds.min - kMargin * spacing),
      size(Int3(bounds.Size() / spacing) + 5),
      strides(1, size.x, size.x * size.y),
      sides(static_cast<size_t>(strides.z) * size.z, {kOpen, kOpen, kOpen, kOpen, kOpen, kOpen}) {}

void Lattice::AddSurface(const std::array<Vec3, 3>& triangle, bool isTwoSided) {
  const Vec3 a = (triangle[0] - origin) / spacing;
  const Vec3 ab = (triangle[1] - triangle[0]) / spacing;
  const Vec3 ac = (triangle[2] - triangle[0]) / spacing;
  const Int3 low = glm::max(Int3(glm::ceil(a + glm::min(kZero, glm::min(ab, ac)))), 0);
  const Int3 high = glm::min(Int3(glm::floor(a + glm::max(kZero, glm::max(ab, ac)))), size - 1);

  for (int axis = 0; axis < 3; ++axis) {
    const int u = (axis + 1) % 3;
    const int v = (axis + 2) % 3;
    const float area = Cross2({ab[u], ab[v]}, {ac[u], ac[v]});
    // Nearly edge-on to this axis: it crosses no row cleanly, and the divisions below need an
    // area.
    if (std::abs(area) < 1e-6f) continue;
    for (int row = low[v]; row <= high[v]; ++row) {
      for (int column = low[u]; column <= high[u]; ++column) {
        constexpr float kOverlap = 1e-4f;  // Leaves no crack between two triangles.
        const Vec2 offset = Vec2(column, row) - Vec2(a[u], a[v]);
        const float towardsB = Cross2(offset, {ac[u], ac[v]}) / area;
        const float towardsC = Cross2({ab[u], ab[v]}, offset) / area;
        if (towardsB < -kOverlap || towardsC < -kOverlap || towardsB + towardsC > 1 + kOverlap) continue;
        Vec3 crossing = a + ab * towardsB + ac * towardsC;
        // Made whole again, since CutRow rounds down and 2.9999 would mark row 2 instead of 3.
        crossing[u] = static_cast<float>(column);
        crossing[v] = static_cast<float>(row);
        CutRow(crossing, axis, area > 0, isTwoSided);
      }
    }
  }
}

void Lattice::CutRow(Vec3 crossing, int axis, bool facesOn, bool isTwoSided) {
  const Int3 before = glm::floor(crossing);
  if (before[axis] < 0 || before[axis] >= size[axis] - 1) return;
  const auto note = [&](int index, int way, float distance, bool showsBack) {
    uint8_t& side = sides[index][Side(axis, way)];
    // At most 253, so never kOpen. A two-sided surface at share 0.25 gives 31 * 2 = 62 below it
    // and 94 * 2 = 188 above; the nearest surface wins.
    side = std::min(side, static_cast<uint8_t>(static_cast<int>(distance * 126) * 2 + (showsBack && !isTwoSided)));
  };
  const float share = crossing[axis] - static_cast<float>(before[axis]);
  note(IndexOf(before), 1, share, facesOn);
  note(IndexOf(before) + strides[axis], -1, 1 - share, !facesOn);
}

bool Lattice::IsBuried(int index) const {
  // kOpen is odd as well, so it has to be ruled out first.
  return std::ranges::any_of(sides[index], [](uint8_t side) { return side != kOpen && side % 2 == 1; });
}

}  // namespace quillory
