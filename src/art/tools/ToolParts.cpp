/*
 * Builds the turned and dished solids that tools are put together from. Round parts are made
 * upright about y and then turned 90 degrees about x, which lays their length along z. A blade
 * starts as such a part, then is flattened and bent; a bowl keeps its axis upright.
 */
#include "art/tools/ToolParts.h"

#include "art/kit/Solids.h"

namespace quillory {

Shape Spindle(const std::vector<Vec2>& profile, int sides) { return Lathe(profile, sides).Turned(90, 0, 0); }

Shape Barrel(float radius, float fromZ, float toZ, int sides) {
  const float length = toZ - fromZ;
  const float bevel = std::min(radius, length) * 0.22f;
  return Cylinder(radius, length, sides, bevel).Turned(90, 0, 0).At(0, 0, fromZ + length / 2);
}

Shape Ribs(float radius, float fromZ, int count, float spacing) {
  return Torus(radius, 0.0035f, 12, 4).Turned(90, 0, 0).At(0, 0, fromZ).Repeated(count, kForward * spacing);
}

Shape Blade(const std::vector<Vec2>& outline, float dish, Color face, Color edge) {
  const float halfWidth = std::ranges::max(outline, {}, [](Vec2 point) { return point.x; }).x;
  // With the outline's first point at z = 0, the scaling below leaves that end in place, so the
  // shorter face and the full edge start together.
  const Shape solid = Spindle(outline, 20).At(0, 0, -outline.front().y);
  const Shape sheet = solid.Scaled({0.88f, 0.07f, 0.92f}).Painted(face) + solid.Scaled({1, 0.02f, 1}).Painted(edge);
  // The rise goes with the square of x: a quarter of `dish` half way out, all of it at the widest
  // point. Flattening must come first, or it would squash the dish too.
  const auto dished = [&](Vec3 p) { return p + kUp * (dish * p.x * p.x / (halfWidth * halfWidth)); };
  return sheet.Warped(dished).At(0, 0, outline.front().y).Glossy();
}

Shape Bowl(float radius, float depth, Color outside, Color inside) {
  std::vector<Vec2> profile{{0, -1}, {0.38f, -0.92f}, {0.7f, -0.7f}, {0.92f, -0.38f}, {1, 0}};
  const Shape under = Lathe(profile, 18).Scaled({radius, depth, radius}).Painted(outside);
  std::ranges::reverse(profile);
  const Shape hollow = Lathe(profile, 18).Scaled(Vec3(radius, depth, radius) * 0.95f).Painted(inside);
  // The ring closes the gap between the two shells: at radius 0.1 the gap runs from 0.095 to 0.1
  // and the ring from 0.0945 to 0.1015.
  return (under + hollow + Torus(radius * 0.98f, 0.0035f, 18).Painted(outside)).Glossy(0.8f);
}

}  // namespace quillory
