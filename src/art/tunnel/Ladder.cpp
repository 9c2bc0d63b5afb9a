#include "art/tunnel/Ladder.h"

#include "art/Palette.h"
#include "art/building/Signs.h"
#include "art/kit/Details.h"
#include "art/kit/Solids.h"

namespace quillory {
namespace {

using namespace Palette;

constexpr float kRailRadius = 0.028f;
constexpr float kRungRadius = 0.019f;
constexpr float kRungSpacing = 0.3f;
constexpr float kBracketSpacing = 1.2f;
constexpr Color kPaint = Lerp(kYellow, kOrange, 0.25f);
constexpr Color kWorn = Lerp(kSteel, kRust, 0.45f);

/// Up from the floor, then over at the top and back into the wall.
Shape Rail(float x, float height) {
  const float z = -kLadderStandOff;
  const std::vector<Vec3> path{{x, 0, z}, {x, height - 0.25f, z}, {x, height, z * 0.4f}, {x, height, 0.02f}};
  return Tube(Filleted(path, 0.14f), kRailRadius, 8).Painted(kPaint);
}

Shape Rungs(float height) {
  const float half = kLadderWidth / 2 - kRailRadius;
  const Shape rung = Cylinder(kRungRadius, 2 * half, 6).Turned(0, 0, 90).Painted(kPaint);
  // Boots have worn the paint off the middle of every rung.
  const Shape wear = Cylinder(kRungRadius * 1.08f, half * 0.8f, 6).Turned(0, 0, 90).Painted(kWorn);
  const int count = static_cast<int>((height - 0.45f) / kRungSpacing);
  return (rung + wear).At(0, 0.3f, -kLadderStandOff).Repeated(count, kUp * kRungSpacing);
}

Shape Brackets(float height) {
  const float x = kLadderWidth / 2 - kRailRadius;
  const Shape arm = BoxBetween({x - 0.025f, -0.03f, -kLadderStandOff}, {x + 0.025f, 0.03f, 0}, 0).Painted(kIron);
  const Shape plate = Box({0.11f, 0.14f, 0.016f}, 0).At(x, 0, -0.008f).Painted(kIron.Shaded(0.85f)) +
                      Rivet(0.012f).Painted(kSteel).At(x, 0.045f, -0.017f) +
                      Rivet(0.012f).Painted(kSteel).At(x, -0.045f, -0.017f);
  const int count = static_cast<int>(height / kBracketSpacing);
  return (arm + plate).Symmetric().At(0, 0.6f, 0).Repeated(count, kUp * kBracketSpacing);
}

/// Feet that stand the rails off the floor, so that they never look sunk into it.
Shape Feet() {
  const float x = kLadderWidth / 2 - kRailRadius;
  return Box({0.09f, 0.02f, 0.09f}, 0).At(x, 0.01f, -kLadderStandOff).Symmetric().Painted(kIron);
}

/// A green board with an arrow pointing up, and the words under it. Its back is at z = 0.
Shape WayOutSign() {
  constexpr Color kBoard = Lerp(kGreen, kTeal, 0.35f).Shaded(0.8f);
  const Shape arrow =
      Cutout({{-0.06f, 0}, {0, 0.075f}, {0.06f, 0}, {0.022f, 0}, {0.022f, -0.07f}, {-0.022f, -0.07f}, {-0.022f, 0}});
  const Shape plate = Box({0.17f, 0.2f, 0.024f}, 0.006f).Painted(kInk).At(0, 0, -0.012f) +
                      Quad({0.15f, 0.18f}).Painted(kBoard).At(0, 0, -0.026f) +
                      arrow.Painted(kPorcelain).At(0, -0.002f, -0.029f);
  return plate.At(0, 0.19f, 0) + Sign("WAY OUT", {0.46f, 0.15f}, kBoard, kPorcelain);
}

}  // namespace

Shape ShaftLadder(float height) {
  const float x = kLadderWidth / 2 - kRailRadius;
  return Rail(x, height) + Rail(-x, height) + Rungs(height) + Brackets(height) + Feet() +
         WayOutSign().At(-x - 0.32f, 1.2f, 0);
}

}  // namespace quillory
