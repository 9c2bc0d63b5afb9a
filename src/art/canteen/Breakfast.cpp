/*
 * Models four foods at the origin and sets them out on one plate. Each helper returns a painted
 * piece resting near y = 0, and Breakfast repeats, turns and places them in that order, so a pair
 * turns as one.
 */
#include "art/canteen/Breakfast.h"

#include "art/Palette.h"
#include "art/kit/Solids.h"

namespace quillory {

namespace {

using namespace Palette;

Shape FriedEgg() {
  const Shape patch = Lathe({{0.052f, 0}, {0.046f, 0.009f}, {0, 0.012f}}, 9);
  const Shape white = patch + patch.Scaled(0.75f).At(0.026f, 0, -0.014f) + patch.Scaled(0.7f).At(-0.018f, 0, -0.024f);
  // Wider but much flatter than the white, so it shows only as a browned rim.
  const Shape crust = white.Scaled({1.1f, 0.4f, 1.1f}).Painted(kPine);
  return white + crust + Sphere(0.024f, 8).Scaled({1, 0.7f, 1}).Painted(kGold).Glossy().At(0, 0.012f, 0);
}

Shape Sausage() { return Capsule(0.017f, 0.125f, 7).Turned(90, 0, 0).Painted(kRust).Glossy().At(0, 0.018f, 0); }

Shape Toast() {
  const Shape slice = Extrusion({{-0.06f, 0}, {0.06f, 0}, {0, 0.075f}}, 0.016f, 0.003f);
  // Smaller in outline but 1.15 times as thick, the crumb stands out of both faces of the slice
  // and leaves the crust as a border.
  const Shape crumb = slice.Scaled({0.76f, 0.76f, 1.15f}).At(0, 0.007f, 0);
  return (slice.Painted(kOak) + crumb.Painted(Lerp(kSand, kGold, 0.4f))).Turned(55, 0, 0).At(0, 0.006f, 0);
}

Shape Beans() {
  const Shape bean = Sphere(0.009f, 4).Scaled({1, 0.9f, 1.4f});
  // Seven beans form a ring and three more lie higher and closer to the middle, so few beans pass
  // for a full heap.
  const Shape heap = bean.At(0.028f, 0.012f, 0).Around(7) + bean.At(0.012f, 0.021f, 0).Around(3);
  return (Lathe({{0.045f, 0}, {0.03f, 0.012f}, {0, 0.018f}}, 8).Painted(kRed) + heap.Painted(kOrange)).Glossy();
}

}  // namespace

Shape Breakfast() {
  // Sausages are 0.034 thick and 0.036 apart, which leaves 2 mm between them.
  return FriedEgg().At(-0.045f, 0.003f, -0.035f) +
         Sausage().Repeated(2, kRight * 0.036f).Turned(0, 20, 0).At(0.045f, 0, -0.025f) +
         Toast().Repeated(2, {0.025f, 0, 0.022f}).Turned(0, 15, 0).At(0.015f, 0, 0.045f) +
         Beans().At(-0.06f, 0.003f, 0.055f);
}

}  // namespace quillory
