/*
 * Models small household objects out of a few primitives each, mostly profiles spun around the y
 * axis, with boxes, tubes and flat quads for detail. Parts are built about their own origin, then
 * turned, then moved into place, and that order matters because a turn pivots on the origin. Flat
 * details float a millimetre or two in front of the surface they decorate, so that the two never
 * share a plane and flicker. Book and Beaker are the shared pieces, used by the row of books and
 * by the vessels.
 */
#include "art/furniture/Clutter.h"

#include "art/Palette.h"
#include "art/kit/Details.h"
#include "art/kit/Solids.h"
#include "art/textures/Patterns.h"
#include "art/textures/Surfaces.h"

namespace quillory {
namespace {

using namespace Palette;

/// Its bottom left edge is on the z axis.
Shape Book(float thickness, float height, Color cover) {
  // The page block is only a quad 1 mm above the top face, and the two bands sit 1 mm in front of
  // the spine at z = -0.09.
  const Shape pages = Quad({thickness - 0.014f, 0.16f}).Turned(90, 0, 0).At(0, height + 0.001f, 0.004f).Painted(kCream);
  const Shape bands =
      Quad({thickness, 0.014f}).At(0, 0.035f, -0.091f).Repeated(2, kUp * (height - 0.07f)).Painted(kCream);
  return (Box({thickness, height, 0.18f}, 0).Painted(cover).At(0, height / 2, 0) + pages + bands)
      .At(thickness / 2, 0, 0);
}

// The profile climbs the outside, crosses the rim and comes down inside to a floor one wall thick.
// The wall is 13% of the top radius, 6.5 mm for the mug's 0.05, and the bottom radius has to be
// larger than that.
Shape Beaker(float bottomRadius, float topRadius, float height, int sides) {
  const float wall = topRadius * 0.13f;
  return Lathe(
      {{bottomRadius, 0}, {topRadius, height}, {topRadius - wall, height}, {bottomRadius - wall, wall}, {0, wall}},
      sides);
}

}  // namespace

// `seed` must not be negative, because the signed remainder picks the cover. A count of 0 gives an
// empty shape, and a single book leans on its own.
Shape Books(int count, int seed) {
  constexpr Color kCovers[] = {kRed, kNavy, kGold, kTeal, kPurple, kOrange, kOlive};
  Shape row;
  float x = 0;
  for (int i = 0; i < count; ++i) {
    const float thickness = 0.04f + 0.03f * Scatter(i, seed);
    const Shape book = Book(thickness, 0.22f + 0.08f * Scatter(i, seed + 1), kCovers[(i + seed) % std::ssize(kCovers)]);
    // Leaning by 18 degrees carries the top back towards the row, about 0.074 m for a book 0.24 m
    // high, so the foot is set 0.075 m further out to make room.
    row += i + 1 < count ? book.At(x, 0, 0) : book.Turned(0, 0, 18).At(x + 0.075f, 0, 0);
    x += thickness + 0.003f;
  }
  return row;
}

// The hole is two shallow cones that meet on the axis at half height, so it looks deep from either
// end without going through.
Shape ToiletRoll() {
  return Lathe({{0.024f, 0}, {0.068f, 0}, {0.068f, 0.12f}, {0.024f, 0.12f}}, 10).Painted(kWhite) +
         Lathe({{0.024f, 0.12f}, {0, 0.06f}, {0.024f, 0}}, 10).Painted(kOak);
}

// The blue rim ends on the same profile point, {0.145, 0.027}, where the porcelain middle begins.
// Move both together or a gap opens between the colours.
Shape Plate() {
  return (Lathe({{0.1f, 0}, {0.17f, 0.025f}, {0.165f, 0.033f}, {0.145f, 0.027f}}, 14).Painted(kBlue) +
          Lathe({{0.145f, 0.027f}, {0.105f, 0.012f}, {0, 0.012f}}, 14).Painted(kPorcelain))
      .Glossy();
}

Shape Mug(Color color) {
  const Shape handle =
      Tube({{0.045f, 0.085f, 0}, {0.08f, 0.08f, 0}, {0.08f, 0.04f, 0}, {0.042f, 0.025f, 0}}, 0.009f, 4);
  return (Beaker(0.045f, 0.05f, 0.105f, 8) + handle).Painted(color).Glossy();
}

Shape ToothMug() {
  const Shape brush = Box({0.012f, 0.18f, 0.008f}, 0).Painted(kGreen).At(0, 0.09f, 0) +
                      Box({0.016f, 0.035f, 0.012f}, 0).Painted(kWhite).At(-0.012f, 0.16f, 0);
  return Beaker(0.028f, 0.036f, 0.09f, 7).Painted(kYellow) + brush.Turned(0, 0, 13);
}

Shape Radio() {
  const Shape grille = Quad({0.1f, 0.007f}).At(0, -0.03f, -0.002f).Repeated(4, kUp * 0.02f).Painted(kSteel);
  // Each layer lies 2 mm in front of the one behind it: the speaker before the cream panel, and
  // the grille before the speaker.
  const Shape face = Quad({0.27f, 0.15f}).Painted(kCream) +
                     (Disc(0.062f, 10).Painted(kCharcoal) + grille).At(-0.06f, 0, -0.002f) +
                     Quad({0.1f, 0.04f}).Painted(kGold).Glowing(0.7f).At(0.07f, 0.035f, -0.002f) +
                     Rivet(0.02f).Painted(kCharcoal).At(0.045f, -0.035f, 0).Repeated(2, kRight * 0.052f);
  return Box({0.32f, 0.2f, 0.12f}, 0.022f).Painted(kRed).Glossy().At(0, 0.1f, 0) + face.At(0, 0.1f, -0.061f) +
         Rod({0.11f, 0.19f, 0}, {-0.03f, 0.45f, 0}, 0.005f, 4).Painted(kSteel);
}

Shape DeskLamp() {
  const Shape foot = Lathe({{0.085f, 0}, {0.075f, 0.025f}, {0, 0.04f}}, 8);
  const Shape arm = Tube({{0, 0.03f, 0}, {0, 0.28f, 0.06f}, {0, 0.47f, -0.07f}}, 0.011f, 4).Painted(kSteel);
  // The glowing part reaches the shade's rim at radius 0.1, so it closes the shade from below as
  // well as standing in for the bulb.
  const Shape shade = Lathe({{0.1f, -0.13f}, {0.07f, -0.04f}, {0.03f, 0.02f}, {0, 0.025f}}, 8).Painted(kYellow) +
                      Lathe({{0, -0.16f}, {0.05f, -0.13f}, {0.1f, -0.13f}}, 8).Painted(kLampLight).Glowing();
  return (foot.Painted(kYellow) + arm + shade.Turned(35, 0, 0).At(0, 0.47f, -0.07f)).Glossy();
}

Shape Cactus() {
  const Shape pot =
      Lathe({{0.05f, 0}, {0.065f, 0.08f}, {0.076f, 0.08f}, {0.076f, 0.11f}, {0.06f, 0.11f}}, 8).Painted(kClay) +
      Disc(0.062f, 8).Turned(90, 0, 0).At(0, 0.108f, 0).Painted(kWalnut);
  const Shape arm = Tube({{0, 0, 0}, {0.06f, 0.005f, 0}, {0.08f, 0.03f, 0}, {0.08f, 0.08f, 0}}, 0.019f, 5);
  const Shape plant = Capsule(0.04f, 0.26f, 6).At(0, 0.21f, 0) + arm.At(0, 0.2f, 0) + arm.Mirrored().At(0, 0.16f, 0);
  return pot + plant.Painted(kGreen) + Sphere(0.022f, 4).Painted(kPink).At(0.01f, 0.345f, 0);
}

Shape Bucket() {
  const Shape handle =
      Tube({{-0.16f, 0.27f, 0}, {-0.13f, 0.21f, -0.12f}, {0, 0.17f, -0.17f}, {0.13f, 0.21f, -0.12f}, {0.16f, 0.27f, 0}},
           0.007f, 4);
  return (Clad(Beaker(0.12f, 0.165f, 0.3f, 10), Surface::Metal, kYellow) + handle.Painted(kIron)).Glossy(0.4f);
}

Shape Plunger() {
  return Lathe({{0.085f, 0}, {0.075f, 0.05f}, {0.03f, 0.09f}, {0.02f, 0.13f}}, 8).Painted(kRed) +
         Cylinder(0.015f, 0.46f, 5).Painted(kPine).At(0, 0.33f, 0);
}

Shape Slippers(Color color) {
  const Shape sole = Cylinder(0.055f, 0.02f, 8).Scaled({1, 1, 2.4f}).At(0, 0.01f, 0).Painted(kCream);
  const Shape toe = Lathe({{0.056f, 0.015f}, {0.042f, 0.055f}, {0, 0.07f}}, 8).Scaled({1, 1, 1.45f}).At(0, 0, -0.048f);
  const Shape slipper = sole + toe.Painted(color);
  return slipper.Turned(0, -8, 0).At(0.08f, 0, 0) + slipper.Turned(0, 16, 0).At(-0.08f, 0, -0.04f);
}

Shape CardboardBox(Vec3 size) {
  // Covers the top 30% of the height plus 2 mm, and is 4 mm deeper than the box, so it wraps over
  // the lid and down both ends. On a box 0.4 m high it runs from 0.282 to 0.402.
  const Shape tape = Box({0.06f, size.y * 0.3f, size.z + 0.004f}, 0).At(0, size.y * 0.85f + 0.002f, 0);
  const Shape label = Quad({size.x * 0.26f, size.y * 0.26f}).At(size.x * 0.27f, size.y * 0.33f, -size.z / 2 - 0.002f);
  return Clad(Box(size).At(0, size.y / 2, 0), Surface::Plaster, Lerp(kPine, kSand, 0.3f)) + tape.Painted(kOak) +
         label.Painted(kPorcelain);
}

}  // namespace quillory
