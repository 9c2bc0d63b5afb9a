/*
 * Builds the steelwork of an upper floor: railing, walkway, door, roof girder and skylight. Long
 * pieces are made by modelling one bay and repeating it, with the bay count taken from the length.
 * Each function is independent and returns its parts already painted.
 */
#include "art/building/Gallery.h"

#include "art/Palette.h"
#include "art/kit/Details.h"
#include "art/kit/Solids.h"
#include "art/textures/Surfaces.h"

namespace quillory {

using namespace Palette;

Shape Railing(float length) {
  constexpr float kHeight = 1.05f;
  // Bays are stretched or squeezed to fill the length exactly: 5 m gives 4 bays of 1.25 m and 5
  // posts. The minimum of 1 keeps the division valid for very short railings.
  const int bays = std::max(RoundToInt(length / 1.2f), 1);
  const Shape posts = Rod(kZero, kUp * kHeight, 0.03f, 4).Repeated(bays + 1, kRight * length / float(bays));
  const Shape wires = Rod({0, 0.38f, 0}, {length, 0.38f, 0}, 0.02f, 4).Repeated(2, kUp * 0.33f);
  return ((posts + wires).Painted(kNavy) + Rod(kUp * kHeight, {length, kHeight, 0}, 0.045f).Painted(kGold)).Glossy();
}

Shape Catwalk(float length, float width) {
  constexpr float kBay = 4.8f;
  const Shape deck = BoxBetween({0, -0.1f, -width}, {length, 0, 0}, 0);
  const Shape fascia = BoxBetween({0, -0.24f, -width - 0.06f}, {length, 0.06f, -width}, 0.015f);
  // The profile's x is the distance from the wall; the quarter turn below points it along -z. The
  // bracket is deepest at the wall and tapers towards the fascia.
  const Shape bracket = Extrusion({{0, -0.1f}, {width, -0.1f}, {width, -0.22f}, {0.25f, -0.4f}, {0, -0.85f}}, 0.12f);
  // Brackets stand between bays and not at the ends: a length of 24 makes 5 bays and 4 brackets,
  // at 4.8 to 19.2.
  const Shape brackets = bracket.Turned(0, 90, 0).At(kBay, 0, 0).Repeated(RoundToInt(length / kBay) - 1, kRight * kBay);
  return Clad(deck, Surface::Plaster, kChrome) + Clad(fascia + brackets, Surface::Metal, Lerp(kNavy, kBlue, 0.35f));
}

Shape SteelDoor(Color paint) {
  const Shape bars = Quad({0.03f, 0.36f}).At(-0.15f, 1.65f, -0.068f).Repeated(4, kRight * 0.1f);
  // Depths build up from the wall: frame front at 0.04, leaf at 0.06, dark hatch at 0.064 and its
  // bars at 0.068.
  return Box({1.26f, 2.25f, 0.04f}, 0).Painted(kIron).At(0, 1.125f, -0.02f) +
         Clad(Box({1.04f, 2.12f, 0.06f}, 0).At(0, 1.06f, -0.03f), Surface::Metal, paint) +
         Quad({0.5f, 0.36f}).Painted(kInk).At(0, 1.65f, -0.064f) + bars.Painted(kSteel) +
         (Quad({0.46f, 0.12f}).At(0, 1.1f, 0) + Quad({0.12f, 0.24f}).At(0.41f, 1, 0))
             .Painted(paint.Shaded(0.55f))
             .At(0, 0, -0.064f);
}

Shape RoofTruss(float span) {
  constexpr float kDepth = 0.55f;
  constexpr int kBays = 5;
  const float bay = span / kBays;
  // The foot is in the middle of the lower chord, half a bay along, so the two rods form a V that
  // ends where the next one starts.
  const Vec3 foot(0, -kDepth, bay / 2);
  const Shape web = Rod(kZero, foot, 0.035f, 4) + Rod(foot, kForward * bay, 0.035f, 4);
  return (Box({0.14f, 0.1f, span}, 0).At(0, -0.05f, 0).Repeated(2, kDown * (kDepth - 0.05f)) +
          web.At(0, 0, -span / 2).Repeated(kBays, kForward * bay))
      .Painted(Lerp(kRed, kRust, 0.5f));
}

Shape SkylightFrame(Vec2 opening) {
  // Two bars at a sixth of the width either side of the middle make three equal columns, and three
  // crossbars make four equal rows. All of it is modelled upright and laid flat at the end.
  const Shape bars = Box({0.06f, opening.y, 0.06f}, 0).At(opening.x / 6, 0, 0).Symmetric() +
                     Box({opening.x, 0.06f, 0.06f}, 0).At(0, -opening.y / 4, 0).Repeated(3, kUp * opening.y / 4.f);
  return (Frame(opening - 0.04f, 0.14f, 0.2f) + bars).Painted(kNavy).Turned(90, 0, 0);
}

}  // namespace quillory
