/*
 * Reshapes the kit's solids into pieces for the finds and keeps no state between calls. The hoop
 * and the jewel are made lying flat about y, then pass through Facing to look towards -z. Tapered
 * edits a finished tube instead, so it relies on the order of the tube's vertices.
 */
#include "art/loot/Parts.h"

#include "art/kit/Solids.h"

namespace quillory {

Shape Facing(const Shape& shape) { return shape.Turned(-90, 0, 0); }

Shape TwoFaced(const Shape& front) { return front + front.Turned(0, 180, 0); }

Shape Hoop(float radius, float tubeRadius, int sides, int tubeSides) {
  return Facing(Torus(radius, tubeRadius, sides, tubeSides));
}

std::vector<Vec2> StarOutline(int points, float outer, float inner) {
  std::vector<Vec2> outline;
  for (int i = 0; i < 2 * points; ++i) {
    const float angle = kPi * static_cast<float>(i) / static_cast<float>(points);
    outline.push_back(Vec2(std::sin(angle), std::cos(angle)) * (i % 2 == 0 ? outer : inner));
  }
  return outline;
}

std::vector<Vec2> BothHalves(std::vector<Vec2> right) {
  // Mirrored points are added from last to first, so the outline runs on without crossing itself.
  // A point at x = 0 would come twice.
  for (size_t i = right.size(); i-- > 0;) right.push_back(right[i] * Vec2(-1, 1));
  return right;
}

Shape Jewel(float radius, Color color) {
  const Shape stone = Lathe({{1, 0}, {0.55f, 0.55f}, {0, 0.55f}}, 6);
  return Gleaming(Facing(stone).Scaled(radius).Faceted().Painted(color));
}

Shape Gleaming(const Shape& shape) { return shape.Glossy(0.85f).Glowing(0.2f); }

Shape Tapered(const std::vector<Vec3>& points, float first, float last, int sides) {
  // A tube's vertices come ring by ring, then those of its two caps.
  const size_t ring = static_cast<size_t>(sides) + 1;
  const size_t wall = ring * points.size();
  const size_t end = points.size() - 1;
  size_t index = 0;
  return Tube(points, 1, sides).Edited([&](Vertex& vertex) {
    // With 3 points and 6 sides, indices 0 to 20 are the wall, 21 to 26 belong to the first point
    // and the rest to the last.
    const size_t point = index < wall ? index / ring : index < wall + ring - 1 ? 0 : end;
    // Needs two points or more, as `end` divides. The radius goes by point number, not length:
    // 0.85 to 1.05 over three points gives 0.95 at the second.
    const float radius = Lerp(first, last, static_cast<float>(point) / static_cast<float>(end));
    vertex.position = LerpUnclamped(points[point], vertex.position, radius);
    ++index;
  });
}

}  // namespace quillory
