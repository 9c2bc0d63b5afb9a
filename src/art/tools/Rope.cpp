/*
 * Builds a knotted rope with its ceiling hook. Strands paints the twisted hemp, and ClimbingRope
 * wraps it round a cylinder and its knots, all hanging down from the origin.
 */
#include "art/tools/Rope.h"

#include "art/Palette.h"
#include "art/kit/Solids.h"
#include "art/textures/Relief.h"

namespace quillory {
namespace {

constexpr float kRadius = 0.011f;
constexpr float kKnotSpacing = 0.55f;

Texel Strands(Vec2 uv) {
  // The sine makes one whole wave over the tile, and `abs` turns it into two strands that join at
  // the repeat.
  const float bulge = std::abs(std::sin((uv.x + uv.y) * 2 * kPi));
  const float fibre = std::sin((uv.y - uv.x * 3) * 10 * kPi);
  return {Palette::kSand.Shaded(0.55f + 0.5f * bulge + 0.05f * fibre), 0.05f * bulge};
}

}  // namespace

Shape ClimbingRope(float length) {
  const auto hemp = std::make_shared<Material>(Material{ReliefTexture(64, Strands)});
  const Shape knot = Torus(kRadius * 1.2f, kRadius * 0.8f, 7, 4).Turned(14, 0, 10).Repeated(2, kDown * kRadius * 1.4f);
  // Lowered by half its length, the cylinder starts at y = -0.08, inside the hook's ring. The knot
  // count rounds down: 3 m gives 5 knots, the last at -2.32.
  const Shape rope = Cylinder(kRadius, length, 8).At(0, -length / 2 - 0.08f, 0) +
                     knot.At(0, -0.12f, 0).Repeated(static_cast<int>(length / kKnotSpacing), kDown * kKnotSpacing);
  const Shape hook = Cylinder(0.06f, 0.02f).At(0, -0.01f, 0) + Torus(0.035f, 0.008f).Turned(90, 0, 0).At(0, -0.05f, 0);
  return rope.Tiled(hemp, 0.04f).Glowing(0.15f) + hook.Painted(Palette::kIron);
}

}  // namespace quillory
