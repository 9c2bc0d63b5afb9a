/*
 * Builds a rug in two halves that meet in the texture coordinates. One half is a procedural weave
 * that picks a dye for each knot, and the other is a thin slab with a fringe that can be bent into
 * a roll. The slab gets its coordinates while it still lies flat, so the pattern travels with the
 * cloth when it is wound up.
 */
#include "art/furniture/Carpet.h"

#include "art/kit/Solids.h"
#include "art/textures/Patterns.h"
#include "art/textures/Relief.h"

namespace quillory {
namespace {

constexpr float kThickness = 0.018f;
constexpr float kKnots = 128;  ///< Across the rug; the pattern steps from knot to knot.

/// 0 in the middle of every `period` and 1 at its ends.
float Zigzag(float value, float period) { return std::abs(Repeat(value / period, 1) - 0.5f) * 2; }

/// `knot` counts from the middle of the rug, and is never negative.
Color BorderColor(Vec2 knot, const CarpetColors& colors) {
  const float out = std::max(knot.x, knot.y);
  const float along = std::min(knot.x, knot.y);
  if (out > 62) return colors.field.Shaded(0.7f);
  if (out > 60 || out < 48) return colors.accent;
  // Adds up the steps to the nearest lozenge centre, which lie at out = 54 and along = 0, 13.5, 27
  // and so on. At out 54.5, along 13.5 the sum is 0.5, so the knot takes the field colour.
  const float diamond = std::abs(out - 54) + Zigzag(along + 6.75f, 13.5f) * 6.75f;
  return diamond < 2 ? colors.field : diamond < 4.6f ? colors.light : colors.border;
}

Color FieldColor(Vec2 knot, const CarpetColors& colors) {
  const float diamond = knot.x + knot.y;
  // Pushes every other stretch of a ring two knots outward, which cuts teeth into its edge. Knots
  // (6.5, 5.5) and (8.5, 3.5) both add up to 12, but the second counts as 14 and falls outside the
  // accent ring.
  const float toothed = diamond + (Zigzag(knot.x - knot.y + 4, 8) > 0.5f ? 2.f : 0.f);
  if (std::max(knot.x, knot.y) > 44) return Zigzag(std::min(knot.x, knot.y), 4) > 0.5f ? colors.light : colors.field;
  if (diamond < 5) return colors.field;
  if (toothed < 13) return colors.accent;
  if (diamond < 21) return colors.border;
  if (diamond < 24) return colors.light;
  if (toothed < 34) return Lerp(colors.border, Palette::kTeal, 0.7f);
  if (toothed < 37 || (toothed > 66 && toothed < 70)) return colors.accent;
  if (toothed >= 70) return diamond > 77 && diamond < 81 ? colors.light : colors.border;
  const float star = (Zigzag(knot.x, 13) + Zigzag(knot.y, 13)) * 6.5f;
  if (diamond > 43 && diamond < 62 && star < 3.2f) return colors.light;
  return diamond > 40 && diamond < 42 ? colors.field.Shaded(0.7f) : colors.field;
}

Texel Weave(Vec2 uv, const CarpetColors& colors) {
  const Vec2 knot = glm::floor(glm::abs(uv - 0.5f) * kKnots) + 0.5f;
  const Color dye = std::max(knot.x, knot.y) > 46 ? BorderColor(knot, colors) : FieldColor(knot, colors);
  return {dye.Shaded(0.84f + 0.09f * Noise(uv, {64, 256}, 1) + 0.12f * Clouds(uv, {5, 9}, 2))};
}

/// Winds whatever lies before `edge` into a spiral that rests there.
Vec3 Wound(Vec3 point, float edge) {
  if (point.z >= edge) return point;
  const auto radiusAt = [](float z) {
    return std::sqrt(0.003f + (z + kCarpetSize.y / 2 + 0.1f) * kThickness * 1.3f / kPi);
  };
  // One turn per 1.3 thicknesses of radius, the same pitch that `radiusAt` gets from the length
  // wound so far. At `edge` the angle is 0, so the roll joins the flat part without a step.
  const float angle = (radiusAt(edge) - radiusAt(point.z)) * 2 * kPi / (kThickness * 1.3f);
  const float radius = radiusAt(point.z) - point.y;
  return {point.x, radiusAt(edge) - radius * std::cos(angle), edge - radius * std::sin(angle)};
}

}  // namespace

MaterialPtr CarpetWeave(const CarpetColors& colors) {
  return std::make_shared<Material>(Material{ReliefTexture(512, [colors](Vec2 uv) { return Weave(uv, colors); })});
}

Shape Carpet(const MaterialPtr& weave, float rolled) {
  // Only a rolled rug needs the cuts, since bending moves vertices and one long box has none
  // between its ends.
  const int strips = rolled > 0 ? 48 : 1;
  const Vec2 half = kCarpetSize / 2.f;
  const float step = kCarpetSize.y / static_cast<float>(strips);
  const Shape pile =
      Box({kCarpetSize.x, kThickness, step}, 0)
          .At(0, kThickness / 2, step / 2 - half.y)
          .Repeated(strips, kForward * step)
          .MadeOf(weave)
          .Edited([](Vertex& v) { v.uv = Vec2(v.position.x, v.position.z) / kCarpetSize * 0.996f + 0.5f; });
  Shape fringe;
  for (int i = 0; i < 36; ++i) {
    const Shape tassel = Quad({0.028f, 0.1f}).At(0, 0.04f, 0).Turned(90, 30 * Scatter(i) - 15, 0);
    fringe += tassel.At((static_cast<float>(i) - 17.5f) / 18 * half.x, 0.006f, half.y);
  }
  const Shape flat = pile + fringe.Painted(Palette::kCream).Around(2);
  return rolled > 0 ? flat.Warped([&](Vec3 p) { return Wound(p, Lerp(-half.y, half.y, rolled)); }) : flat;
}

}  // namespace quillory
