/*
 * Builds the steelwork, roof openings and lamps of the hall, hung from y = 0 downwards, with the
 * roof slab above it. Truss and Skylight fit a whole number of equal parts into the given length
 * by rounding a preferred spacing, then deriving the real one from the count.
 */
#include "art/canteen/HallRoof.h"

#include "art/Palette.h"
#include "art/kit/Details.h"
#include "art/kit/Solids.h"
#include "art/textures/Surfaces.h"

namespace quillory {

using namespace Palette;

Shape Truss(float span, float depth, Color paint) {
  // Each bay is about twice as long as the truss is deep: a span of 10 and a depth of 0.8 give 6
  // bays of 1.67 m. The span must exceed the depth, or the count can round to 0.
  const int bays = RoundToInt(span / depth / 2);
  const float bay = span / static_cast<float>(bays);
  const Shape chords = Box({0.2f, 0.14f, span}, 0.02f).At(0, -0.07f, 0).Repeated(2, kDown * (depth - 0.14f));
  const Vec3 foot(0, 0.1f - depth, 0);
  // Two rods rise from a foot on the lower chord to the ends of the bay, so neighbouring bays meet
  // at the upper chord and form a zigzag.
  const Shape web = Rod(foot, {0, -0.1f, bay / 2}, 0.055f, 4) + Rod(foot, {0, -0.1f, -bay / 2}, 0.055f, 4) +
                    Box({0.13f, 0.2f, 0.44f}, 0).At(foot + kUp * 0.1f);
  return (chords + web.At(0, 0, (bay - span) / 2).Repeated(bays, kForward * bay)).Painted(paint);
}

Shape Skylight(Vec2 size, float roofThickness) {
  // Counts only the bars between the ends: 2.2 m gives 3 bars with gaps of 0.55 m.
  const int bars = RoundToInt(size.y / 0.5f) - 1;
  const float gap = size.y / static_cast<float>(bars + 1);
  // Reaches 2 cm into the opening on each side, and is 12 cm taller than the roof is thick, to
  // cover the cut edge.
  const Shape kerb = Frame(size - 0.04f, 0.14f, roofThickness + 0.12f).Turned(90, 0, 0);
  const Shape grille = Box({size.x, 0.05f, 0.05f}, 0).At(0, 0, gap - size.y / 2).Repeated(bars, kForward * gap) +
                       Box({0.07f, 0.07f, size.y}, 0);
  return (Clad(kerb, Surface::Plaster, kPorcelain) + grille.Painted(kNavy)).At(0, roofThickness / 2, 0);
}

Shape HallLamp(float drop, Color paint) {
  const Shape shade = Lathe({{0.46f, 0}, {0.4f, 0.13f}, {0.22f, 0.27f}, {0.09f, 0.31f}, {0.08f, 0.44f}, {0, 0.45f}});
  const Shape lining = Lathe({{0, 0.16f}, {0.46f, 0}}).Painted(kLampLight).Glowing(0.85f);
  const Shape bulb = Sphere(0.13f, 8).Painted(Lerp(kLampLight, kWhite, 0.6f)).Glowing();
  // The rod ends 5 cm below the top of the shade, so no gap shows. This needs a drop of more than
  // 0.4.
  return (shade.Painted(paint).Glossy() + lining + bulb).At(0, -drop, 0) +
         Rod(kZero, kDown * (drop - 0.4f), 0.016f, 4).Painted(kCharcoal);
}

}  // namespace quillory
