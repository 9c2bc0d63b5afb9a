/*
 * Builds two outdoor landmarks from a few coarse solids. The wall is a brick box with a coping and
 * a row of repeated hoops; the tower models one side of its legs and posts, repeats it by quarter
 * turns and stacks the cabin on top. Heights are measured from the constants kHeight and kDeck.
 */
#include "art/building/Perimeter.h"

#include "art/Palette.h"
#include "art/kit/Details.h"
#include "art/kit/Solids.h"
#include "art/textures/Surfaces.h"

namespace quillory {

using namespace Palette;

Shape PerimeterWall(float length) {
  constexpr float kHeight = 4.2f;
  constexpr float kLoopSpacing = 0.7f;  // Razor wire, seen from afar.
  // The 25 degree yaw sets the hoops askew, and at 0.84 across they overlap at a spacing of 0.7,
  // so the row looks like one coil.
  const Shape loop = Lathe({{0.42f, 0}, {0.38f, 0}}, 6).Turned(-90, 25, 0).At(-length / 2, kHeight + 0.6f, 0);
  return Clad(Box({length, kHeight, 0.5f}, 0).At(0, kHeight / 2, 0), Surface::Brick, kSand) +
         Clad(Box({length, 0.25f, 0.8f}, 0.05f).At(0, kHeight + 0.1f, 0), Surface::Plaster, kCream) +
         loop.Painted(kIron).Repeated(CeilToInt(length / kLoopSpacing), kRight * kLoopSpacing);
}

Shape Watchtower() {
  constexpr float kDeck = 7;
  const Shape legs = Rod({1.6f, 0, -1.6f}, {1.1f, kDeck, -1.1f}, 0.13f, 4) +
                     Rod({1.35f, 3.5f, -1.35f}, {-1.1f, kDeck, -1.1f}, 0.06f, 4).Symmetric();
  const Shape posts = Box({0.16f, 1.2f, 0.16f}, 0).At(1.3f, kDeck + 1.6f, -1.3f) +
                      Box({0.08f, 1.2f, 0.08f}, 0).At(0, kDeck + 1.6f, -1.3f);
  // Parapet, glazing and roof overlap by 0.05, which leaves no gaps: they span 7.05 to 8.15, 8.1
  // to 9.2 and 9.15 to 10.55. The four-sided roof needs its 45 degree turn to line its edges up
  // with the walls.
  return (legs + posts).Around(4).Painted(kIron) + Box({3.3f, 0.22f, 3.3f}, 0.05f).Painted(kIron).At(0, kDeck, 0) +
         Box({2.8f, 1.1f, 2.8f}, 0.06f).Painted(kCream).At(0, kDeck + 0.6f, 0) +
         Box({2.5f, 1.1f, 2.5f}, 0).Painted(kLampLight).Glowing(0.8f).At(0, kDeck + 1.65f, 0) +
         Cone(2.6f, 0, 1.4f, 4).Turned(0, 45, 0).Faceted().Painted(kRed).At(0, kDeck + 2.85f, 0);
}

}  // namespace quillory
