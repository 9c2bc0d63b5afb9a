/*
 * Builds a bunk bed along x from two beds, a pair of end frames and a ladder. Bed, EndFrame and
 * Ladder share the half sizes and deck heights below, so a change there moves the parts together,
 * but heights written out in EndFrame and Ladder must be adjusted by hand. Bunk joins them about
 * the middle, then moves everything back to the wall.
 */
#include "art/furniture/Bunk.h"

#include "art/Palette.h"
#include "art/kit/Details.h"
#include "art/kit/Solids.h"
#include "art/textures/Surfaces.h"

namespace quillory {
namespace {

using namespace Palette;

constexpr float kHalfLength = 0.99f;
constexpr float kHalfWidth = 0.39f;
constexpr float kLowerDeck = 0.38f;
constexpr float kUpperDeck = 1.42f;
constexpr Color kFramePaint = Lerp(kNavy, kBlue, 0.35f);

/// A strip of cloth that lies across the mattress and hangs down its  front.
Shape Drape(float fromX, float toX, float lift, float hang, Color color) {
  // The mattress's top is at 0.195, so `lift` decides which cloth lies uppermost: blanket 0.012,
  // stripes 0.015, white sheet 0.03. Two that overlap need different lifts.
  const float top = 0.2f + lift;
  const float front = -kHalfWidth - 0.035f - lift;
  const Vec2 section[] = {{kHalfWidth, top - 0.05f},    {kHalfWidth - 0.07f, top},   {front + 0.1f, top},
                          {front + 0.03f, top - 0.02f}, {front, top - 0.09f},        {front, top - hang},
                          {front + 0.03f, top - hang},  {front + 0.04f, top - 0.12f}};
  // The outline is drawn with z as its first coordinate and extruded; the quarter turn then lays
  // its length along x. `toX` must be greater than `fromX`.
  const Shape strip = Extrusion({std::begin(section), std::end(section)}, toX - fromX).Turned(0, -90, 0);
  return Clad(strip.At((fromX + toX) / 2, 0, 0), Surface::Cloth, color);
}

Shape Pillow() {
  // Swells the middle to 1.25 of its height and thins the corners: at x = 0.19 and z = 0.28 about
  // 0.38 is left.
  const auto plump = [](Vec3 p) { return Vec3(p.x, p.y * (1.25f - 7 * p.z * p.z - 9 * p.x * p.x), p.z); };
  return Clad(RoundedBox({0.38f, 0.17f, 0.56f}, 0.12f).Warped(plump), Surface::Cloth, kWhite);
}

Shape Bed(Color blanket) {
  const Color stripe = Lerp(blanket, kCream, 0.75f);
  const Shape tray = Box({2 * kHalfLength, 0.09f, 2 * kHalfWidth + 0.03f}, 0.015f);
  const Shape mattress = RoundedBox({2 * kHalfLength - 0.07f, 0.17f, 2 * kHalfWidth}, 0.06f).At(0, 0.11f, 0);
  // The white sheet, from x = 0.2 to 0.42, covers the blanket's end at 0.3.
  return Clad(tray, Surface::Metal, kFramePaint) + Clad(mattress, Surface::Cloth, Lerp(kPorcelain, kSky, 0.25f)) +
         Pillow().Turned(0, 6, 12).At(0.72f, 0.27f, 0) + Drape(-0.9f, 0.3f, 0.012f, 0.3f, blanket) +
         Drape(-0.74f, -0.65f, 0.015f, 0.305f, stripe) + Drape(-0.6f, -0.565f, 0.015f, 0.305f, stripe) +
         Drape(0.2f, 0.42f, 0.03f, 0.27f, kWhite);
}

Shape EndFrame() {
  const std::vector<Vec3> hoop{
      {0, 0, -kHalfWidth}, {0, 1.95f, -kHalfWidth}, {0, 1.95f, kHalfWidth}, {0, 0, kHalfWidth}};
  // The rods end on the centre line of the hoop's tube, which hides their ends.
  const Shape rungs = Rod({0, 0.78f, -kHalfWidth}, {0, 0.78f, kHalfWidth}, 0.02f).Repeated(2, kUp * 0.97f) +
                      Rod({0, kLowerDeck, -0.2f}, {0, 0.78f, -0.2f}, 0.014f, 5).Repeated(3, kForward * 0.2f);
  const Shape feet = Lathe({{0.05f, 0}, {0.05f, 0.05f}, {0.03f, 0.07f}}, 8).At(0, 0, -kHalfWidth);
  return (Tube(Filleted(hoop, 0.16f), 0.036f) + rungs).Painted(kFramePaint).Glossy() +
         feet.Painted(kInk).Repeated(2, kForward * 2.f * kHalfWidth);
}

Shape Ladder() {
  // The rail bends over at 1.8 and comes down to 1.6, which hooks it over the front edge of the
  // upper mattress.
  const Shape rail = Tube(
      Filleted({{0.17f, 0.3f, 0}, {0.17f, 1.8f, 0}, {0.17f, 1.8f, 0.13f}, {0.17f, 1.6f, 0.13f}}, 0.06f, 2), 0.018f, 5);
  return (rail.Symmetric() + Rod({-0.17f, 0.5f, 0}, {0.17f, 0.5f, 0}, 0.016f, 5).Repeated(4, kUp * 0.3f))
      .Painted(kSteel)
      .Glossy();
}

}  // namespace

Shape Bunk(Color lowerBlanket, Color upperBlanket) {
  const Shape bunk = Bed(lowerBlanket).At(0, kLowerDeck, 0) + Bed(upperBlanket).At(0, kUpperDeck, 0) +
                     EndFrame().At(kHalfLength, 0, 0).Symmetric() + Ladder().At(-0.66f, 0, -kHalfWidth - 0.075f);
  // The hoop reaches 0.426 back from the middle, so this shift of 0.44 leaves 14 mm to the wall.
  return bunk.At(0, 0, -kHalfWidth - 0.05f);
}

}  // namespace quillory
