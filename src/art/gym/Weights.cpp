/*
 * Models gym equipment from lathed weights, padded boxes and tubes. Dumbbells and the barbell
 * share WeightedBar, and the rack is filled with finished dumbbells. Pieces are built around the
 * origin first, because turns and copies act about it, and are moved into place last.
 */
#include "art/gym/Weights.h"

#include "art/Palette.h"
#include "art/kit/Details.h"
#include "art/kit/Solids.h"
#include "art/textures/Surfaces.h"

namespace quillory {
namespace {

using namespace Palette;

Shape WeightedBar(float grip, float radius, Color plates) {
  // A dumbbell with a grip of 0.15 and a radius of 0.085 has its weight from 0.075 to 0.143 on
  // either side.
  const float end = grip / 2 + radius * 0.8f;
  const Shape weight =
      Lathe({{0, grip / 2}, {radius, grip / 2}, {radius, end - 0.02f}, {radius * 0.7f, end}, {0, end}}, 10);
  const Shape half =
      weight.Painted(plates) + Lathe({{0.02f, 0}, {0.02f, end + 0.03f}, {0, end + 0.03f}}, 5).Painted(kChrome);
  // The lathe works around y, so one half is made upright, laid along x and mirrored. The halves
  // of the rod meet at the middle of the grip.
  return half.Turned(0, 0, 90).Symmetric().Glossy();
}

Shape Strut(Vec3 from, Vec3 to) { return Tube({from, to}, 0.04f, 6); }

}  // namespace

Shape InclineBench() {
  // The backrest is raised to stand on the origin before it is tilted, so that it hinges at its
  // foot. The last move brings that foot to the rear of the seat.
  const Shape pads = RoundedBox({0.4f, 0.1f, 0.42f}, 0.04f).At(0, 0.4f, 0) +
                     RoundedBox({0.38f, 0.95f, 0.1f}, 0.04f).At(0, 0.48f, 0).Turned(32, 0, 0).At(0, 0.44f, 0.24f);
  const Shape frame = Strut({-0.3f, 0.04f, -0.2f}, {0.3f, 0.04f, -0.2f}).Repeated(2, kForward * 1.05f) +
                      Tube({{0, 0.04f, -0.2f}, {0, 0.33f, -0.1f}, {0, 0.33f, 0.27f}, {0, 1.05f, 0.72f}}, 0.04f, 6) +
                      Strut({0, 0.04f, 0.85f}, {0, 0.85f, 0.6f}) + Strut({0, 0.06f, -0.2f}, {0, 0.06f, 0.85f});
  return (pads.Painted(kRed) + frame.Painted(kPorcelain)).Glossy(0.45f);
}

Shape Dumbbell(Color plates) { return WeightedBar(0.15f, kDumbbellRadius, plates); }

Shape DumbbellRack() {
  constexpr float kLowerTier = 0.36f;
  const Shape side =
      Tube({{0.72f, 0, -0.26f}, {0.72f, 0.78f, -0.12f}, {0.72f, 0.78f, 0.12f}, {0.72f, 0, 0.26f}}, 0.035f, 6);
  Shape rack = side.Symmetric().Painted(kYellow);
  for (const float top : {kLowerTier, kDumbbellRackHeight}) {
    rack += Box({1.44f, 0.04f, 0.36f}).Painted(kIron).At(0, top - 0.02f, 0);
  }
  // The plates' radius is added to the tier's height so that they rest on it. Four dumbbells stand
  // at x = -0.48, -0.16, 0.16 and 0.48.
  Vec3 place(-0.48f, kLowerTier + kDumbbellRadius, 0);
  for (const Color plates : {kGreen, kGreen, kOrange, kOrange}) {
    rack += Dumbbell(plates).Turned(0, 90, 0).At(place);
    place.x += 0.32f;
  }
  return rack.Glossy(0.4f);
}

Shape Barbell() { return WeightedBar(1.2f, 0.22f, kCharcoal).At(0, 0.22f, 0); }

Shape PunchingBag() {
  const Shape bag = Lathe({{0, 0.75f}, {0.18f, 0.77f}, {0.24f, 0.86f}, {0.24f, 1.84f}, {0.18f, 1.93f}, {0, 1.95f}});
  const Shape tape = Rod(kUp * 1.3f, kUp * 1.45f, 0.245f, 12);
  // Three chains rise from the bag's shoulder to one point at 2.3. They are spaced around the
  // bag's axis, so the move out from the wall has to wait until later.
  const Shape chains = Rod({0.19f, 1.9f, 0}, kUp * 2.3f, 0.01f, 4).Around(3) + Rod(kUp * 2.3f, kUp * 2.7f, 0.014f, 4);
  const Shape bracket = Strut({0, 2.7f, 0}, {0, 2.7f, -1.2f}) + Strut({0, 2.15f, 0}, {0, 2.7f, -0.7f}) +
                        Box({0.2f, 0.8f, 0.04f}).At(0, 2.42f, -0.02f);
  return ((bag.Painted(kRed) + (tape + chains).Painted(kChrome)).At(0, 0, -1.1f) + bracket.Painted(kIron)).Glossy(0.4f);
}

Shape GymMat(Int2 squares) {
  Shape mat;
  for (int x = 0; x < squares.x; ++x) {
    for (int z = 0; z < squares.y; ++z) {
      // Squares are 0.99 wide on a pitch of 1, which leaves a narrow seam.
      mat += Clad(Box({0.99f, 0.03f, 0.99f}, 0).At(Vec3(x, 0, z)), Surface::Plaster,
                  Lerp(kBlue, kNavy, (x + z) % 2 == 0 ? 0.15f : 0.5f));
    }
  }
  // Moves the middle of the grid to the origin: 3 by 2 squares shift by -1 in x and -0.5 in z. A
  // count of 0 either way gives an empty mat.
  return mat.At(Vec3(1 - squares.x, 0, 1 - squares.y) / 2.f);
}

}  // namespace quillory
