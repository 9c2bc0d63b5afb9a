/*
 * Builds barred fronts, doors and windows from rods, boxes and rivets. AtEveryBar spaces both bars
 * and rivets, so a row of rivets lines up with the bars only when both are given the same ends.
 * Fronts and doors stand on y = 0 with their thickness centred on z = 0, while a window is centred
 * on its opening.
 */
#include "art/building/Bars.h"

#include "art/Palette.h"
#include "art/kit/Details.h"
#include "art/kit/Solids.h"
#include "art/textures/Surfaces.h"

namespace quillory {
namespace {

using namespace Palette;

constexpr float kBarSpacing = 0.2f;
constexpr float kPostWidth = 0.1f;
constexpr float kWaistRail = 1.0f;  ///< Metres. No rail crosses the eye line.
constexpr Color kFramePaint = Lerp(kNavy, kIron, 0.55f);

/// `piece` at every bar's place between two ends.
Shape AtEveryBar(const Shape& piece, float fromX, float toX) {
  // Takes the whole number of gaps nearest to the wanted spacing, then stretches the step to fit:
  // 1.85 m gives 9 gaps of about 0.206 m and 8 bars. The ends get no bar, since a post or stile
  // stands there. At least two gaps means at least one bar, even in a narrow span.
  const int gaps = std::max(RoundToInt((toX - fromX) / kBarSpacing), 2);
  const float step = (toX - fromX) / static_cast<float>(gaps);
  return piece.At(fromX + step, 0, 0).Repeated(gaps - 1, {step, 0, 0});
}

Shape Uprights(float fromX, float toX, float bottom, float top) {
  return AtEveryBar(Rod(kUp * bottom, kUp * top, 0.023f), fromX, toX).Painted(Lerp(kIron, kSteel, 0.6f)).Glossy();
}

// The piece must be modelled on the -z side; its mirror image in z = 0 then serves the other face.
Shape OnBothFaces(const Shape& front) { return front + front.Scaled({1, 1, -1}); }

Shape Rail(float fromX, float toX, float y, Color paint, float height = 0.09f) {
  return Clad(Box({toX - fromX, height, 0.07f}).At((fromX + toX) / 2, y, 0), Surface::Metal, paint).Glossy(0.3f);
}

Shape Rivets(float fromX, float toX, float y) {
  // Half of a rail's 0.07 m depth, so the rivets sit on its surface.
  return AtEveryBar(OnBothFaces(Rivet(0.018f).At(0, y, -0.035f)), fromX, toX).Painted(kSteel).Glossy();
}

Shape Lock() {
  // The plate's face is at z = -0.06; the gold disc at -0.062 and the keyhole at -0.074 step
  // outwards so that each stays visible.
  const Shape keyhole = Disc(0.017f, 8).At(0, 0.012f, 0) + Cutout({{0, 0.02f}, {0.015f, -0.035f}, {-0.015f, -0.035f}});
  const Shape face =
      Cylinder(0.058f, 0.02f, 10).Turned(90, 0, 0).Painted(kGold).At(0.04f, 0, -0.062f) +
      keyhole.Painted(kInk).At(0.04f, 0, -0.074f) +
      Rivet().Painted(kChrome).At(0.115f, -0.135f, -0.06f).Symmetric().Repeated(2, {0, 0.27f, 0}) +
      Tube({{-0.08f, -0.09f, -0.06f}, {-0.08f, -0.07f, -0.11f}, {-0.08f, 0.07f, -0.11f}, {-0.08f, 0.09f, -0.06f}},
           0.014f, 5)
          .Painted(kChrome);
  return Clad(Box({0.3f, 0.35f, 0.12f}, 0.018f), Surface::Metal, kCharcoal) + OnBothFaces(face).Glossy();
}

}  // namespace

Shape BarredFront(float fromX, float toX, float height) {
  // Inset by half a post, so that the outer faces end exactly at fromX and toX.
  const float left = fromX + kPostWidth / 2;
  const float right = toX - kPostWidth / 2;
  const Shape post = Box({kPostWidth, height, 0.12f}, 0.014f).At(left, height / 2, 0);
  return Clad(post.Repeated(2, {right - left, 0, 0}), Surface::Metal, kFramePaint).Glossy(0.3f) +
         Uprights(left, right, 0, height) + Rail(left, right, 0.07f, kFramePaint, 0.14f) +
         Rail(left, right, kWaistRail, kFramePaint) + Rivets(left, right, kWaistRail) +
         Rail(left, right, height - 0.3f, kFramePaint);
}

Shape BarredDoor(float width, float height) {
  constexpr float kStile = 0.085f;
  constexpr Color kPaint = Lerp(kOrange, kGold, 0.35f);
  const float left = kStile;
  const float right = width - kStile;
  // Frame takes the size of its opening and adds a stile on each side. The leaf comes out 0.02 m
  // narrower and 0.04 m lower than asked, which leaves a gap all round.
  const Shape frame = Frame({right - left - 0.02f, height - 2 * kStile - 0.04f}, kStile, 0.044f).At(0, 0, -0.022f);
  const Shape hinge = Cylinder(0.035f, 0.2f, 6) + Box({0.2f, 0.09f, 0.06f}, 0).At(0.1f, 0, 0.035f);
  return Clad(OnBothFaces(frame).At(width / 2, height / 2, 0), Surface::Metal, kPaint).Glossy(0.3f) +
         Uprights(left, right, 0.3f, height - kStile) + Rail(left, right, 0.25f, kPaint.Shaded(0.9f), 0.34f) +
         Rivets(left, right, 0.35f) + Rail(left, right, kWaistRail, kPaint) + Rail(left, right, height - 0.4f, kPaint) +
         Lock().At(width - 0.17f, 1.08f, 0) +
         hinge.Painted(kCharcoal).Glossy().At(0, 0.55f, -0.06f).Repeated(2, {0, height - 1.1f, 0});
}

Shape BarredWindow(Vec2 opening, float wallThickness) {
  const Vec2 half = opening / 2.f;
  // The wall fills z from 0 to its thickness, and the surround stands out 0.035 m on either side
  // of it.
  const Shape surround = Frame(opening - 0.02f, 0.11f, wallThickness + 0.07f).At(0, 0, wallThickness / 2) +
                         Box({opening.x + 0.36f, 0.11f, 0.26f}, 0.02f).At(0, -half.y - 0.04f, 0);
  const Shape bars = AtEveryBar(Rod(kDown * half.y, kUp * half.y, 0.024f), -half.x - 0.03f, half.x + 0.03f) +
                     Box({opening.x, 0.05f, 0.06f}, 0) + Frame(opening - 0.1f, 0.05f, 0.08f);
  return Clad(surround, Surface::Plaster, kPorcelain) +
         bars.Painted(kFramePaint).Glossy().At(0, 0, wallThickness * 0.55f);
}

}  // namespace quillory
