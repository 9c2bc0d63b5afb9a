/*
 * Models the digging tools, from the trowel to the pickaxe. Each function puts the handle along z,
 * adds the head further forward, and returns the shape with the points that the hands and the
 * swing need. Those points are typed in by hand rather than measured from the shape, so a change
 * to a blade or head must be carried over to `tip` and `load`. LongShovel is the common body of
 * Shovel and GoldenShovel, which differ in paint and ornament.
 */
#include "art/Palette.h"
#include "art/kit/Solids.h"
#include "art/tools/ToolModels.h"
#include "art/tools/ToolParts.h"

namespace quillory::ToolModels {
namespace {

using namespace Palette;

struct ShovelPaint {
  Color shaft;
  Color fittings;
  Color face;
  Color edge;
};

ToolModel LongShovel(const ShovelPaint& paint) {
  // One arm of the fork, from the end of the cross handle to the foot of the shaft at z = 0.15.
  // Symmetric adds the other.
  const std::vector<Vec3> fork{{0.068f, 0, -0.012f}, {0.068f, 0, 0.07f}, {0, 0, 0.15f}};
  const Shape fittings =
      Tube(Filleted(fork, 0.04f), 0.011f).Symmetric() + Barrel(0.023f, 0.125f, 0.19f) +
      Spindle({{0, 0.49f}, {0.024f, 0.49f}, {0.026f, 0.6f}, {0.018f, 0.68f}, {0, 0.77f}}) +
      Box({0.115f, 0.016f, 0.016f}, 0.005f).At(0.076f, 0, 0).Turned(0, 0, 12).At(0, 0, 0.6f).Symmetric();
  const Shape wood = Barrel(kHandleRadius, 0.15f, 0.5f) + Barrel(kHandleRadius, -0.064f, 0.064f).Turned(0, 90, 0);
  // Half an outline, as pairs of half width and z. It begins and ends at a width of 0, on the
  // middle line.
  const Shape blade = Blade(
      {{0, 0.6f}, {0.138f, 0.602f}, {0.144f, 0.73f}, {0.132f, 0.83f}, {0.095f, 0.91f}, {0.048f, 0.96f}, {0, 0.985f}},
      0.03f, paint.face, paint.edge);
  // The tip is the last point of the blade's outline, and the load lies near its middle. Both
  // hands hold the shaft, which runs from 0.15 to 0.5. The first part of `rest` places the tip and
  // not the grip, and the beats of the swing are counted from there.
  return {.shape = wood.Painted(paint.shaft) + fittings.Painted(paint.fittings).Glossy() + blade,
          .tip = {0, 0, 0.985f},
          .load = {0, 0.02f, 0.79f},
          .loadScale = 1.15f,
          .rightHand = {{0, 0, 0.24f}},
          .leftHand = Grip{{0, 0, 0.43f}},
          .swing = Swing::Heave,
          .rest = {{-0.07f, -0.145f, 1.17f}, {-9, -37, 48}}};
}

Shape Gem(float radius, Color color) {
  // The profile starts at the full radius and never closes below, so a gem must be set into
  // something that hides its underside.
  return Lathe({{radius, 0}, {radius * 0.55f, radius * 0.6f}, {0, radius * 0.6f}}, 6)
      .Faceted()
      .Painted(color)
      .Glossy(1)
      .Glowing(0.5f);
}

}  // namespace

ToolModel Trowel() {
  const Shape grip = Spindle({{0, -0.085f}, {0.016f, -0.08f}, {0.022f, -0.06f}, {0.018f, 0}, {0.02f, 0.075f}});
  const Shape neck =
      Tube(Filleted({{0, 0, 0.08f}, {0, 0, 0.115f}, {0, -0.02f, 0.135f}, {0, -0.02f, 0.19f}}, 0.012f), 0.007f);
  const Shape blade = Blade({{0, 0.13f}, {0.046f, 0.135f}, {0.056f, 0.17f}, {0.05f, 0.23f}, {0.03f, 0.29f}, {0, 0.33f}},
                            0.018f, Lerp(kIron, kSteel, 0.5f), kChrome);
  // The neck steps down by 0.02, so the blade is lowered to meet it, and the tip has to carry the
  // same -0.022.
  return {.shape = grip.Painted(kGreen) + Barrel(0.021f, 0.07f, 0.092f).Painted(kGold).Glossy() +
                   neck.Painted(kSteel).Glossy() + blade.At(0, -0.022f, 0),
          .tip = {0, -0.022f, 0.33f},
          .load = {0, -0.012f, 0.22f},
          .loadScale = 0.6f,
          .rest = {{0.11f, 0.035f, 0.71f}, kOneHanded.angles}};
}

ToolModel FoldingSpade() {
  // Ends where it began, on the rear of the handle, which makes a closed triangular grip.
  const std::vector<Vec3> loop{{0, 0, -0.06f}, {0.05f, 0, -0.15f}, {-0.05f, 0, -0.15f}, {0, 0, -0.06f}};
  const Shape frame = Barrel(kHandleRadius, -0.075f, 0.17f) + Tube(Filleted(loop, 0.02f), 0.009f);
  const Shape collar = Barrel(0.024f, 0.085f, 0.14f) + Ribs(0.023f, 0.095f, 4, 0.012f);
  const Shape hinge = Box({0.044f, 0.03f, 0.06f}).At(0, 0.002f, 0.18f) + Spindle({{0.016f, 0.2f}, {0, 0.31f}}, 6);
  const Shape bolt = Barrel(0.01f, -0.03f, 0.03f, 6).Turned(0, 90, 0).At(0, 0.004f, 0.175f);
  // Sits just outside the blade's half width of 0.08. Five teeth 0.021 apart run from z = 0.225 to
  // 0.309, within the straight part of the edge that ends at 0.32.
  const Shape teeth = Cone(0.011f, 0, 0.018f, 4).Scaled({1, 1, 0.2f}).Turned(90, 90, 0).At(0.085f, 0.02f, 0.225f);
  const Shape blade = Blade({{0, 0.19f}, {0.07f, 0.192f}, {0.08f, 0.21f}, {0.08f, 0.32f}, {0.044f, 0.375f}, {0, 0.41f}},
                            0.02f, kOlive.Shaded(0.75f), kChrome);
  return {.shape = frame.Painted(kOlive) + (collar + hinge).Painted(kCharcoal).Glossy() + blade +
                   (bolt + teeth.Repeated(5, kForward * 0.021f)).Painted(kChrome).Glossy(),
          .tip = {0, 0, 0.41f},
          .load = {0, 0.012f, 0.29f},
          .loadScale = 0.75f,
          .rest = {{0.11f, 0.06f, 0.8f}, {-46, -38, 20}}};
}

ToolModel Shovel() {
  return LongShovel({.shaft = kOak, .fittings = kRed, .face = Lerp(kIron, kSteel, 0.4f), .edge = kChrome});
}

ToolModel GoldenShovel() {
  ToolModel shovel = LongShovel(
      {.shaft = kPurple, .fittings = kGold, .face = Lerp(kGold, kCopper, 0.3f), .edge = Lerp(kYellow, kWhite, 0.5f)});
  // These ribs lie between the hands at 0.24 and 0.43, so neither fist covers them.
  shovel.shape += Ribs(kHandleRadius, 0.315f, 3, 0.02f).Painted(kGold).Glossy();
  // The glow is set before the gems are added, so that they keep their own stronger one.
  shovel.shape = shovel.shape.Glowing(0.2f) + Gem(0.022f, kRed).At(0, 0.022f, 0.58f) +
                 Gem(0.018f, kSky).Turned(0, 0, 14).At(0.062f, 0.014f, 0.68f).Symmetric();
  return shovel;
}

ToolModel Pickaxe() {
  const Shape haft =
      Spindle({{0, -0.22f}, {0.025f, -0.21f}, {0.018f, -0.17f}, {0.018f, 0.15f}, {0.025f, 0.39f}, {0, 0.395f}});
  const Shape wrap = Barrel(0.019f, -0.17f, 0.1f) + Ribs(0.018f, 0.065f, 3, 0.015f);
  // Bends the straight arms back towards the user, more so the further out they reach. At y =
  // -0.26 this gives 0.345 - 1.3 * 0.0676 = 0.257, which is the z of `tip`; a new curve needs a
  // new tip and load.
  const auto curved = [](Vec3 p) { return Vec3(p.x, p.y, p.z + 0.345f - 1.3f * p.y * p.y); };
  const Shape arm = Lathe({{0.03f, 0}, {0.029f, 0.06f}, {0.025f, 0.11f}, {0.02f, 0.16f}}, 6).Painted(kBlue) +
                    Lathe({{0.02f, 0.16f}, {0.012f, 0.21f}, {0, 0.26f}}, 6).Painted(kChrome);
  // The arm is modelled upwards only, and half a turn makes the lower one. The box is added after
  // the warp, so it stays square and hides the seam.
  const Shape head =
      (arm + arm.Turned(0, 0, 180)).Warped(curved) + Box({0.064f, 0.08f, 0.076f}).At(0, 0, 0.34f).Painted(kNavy);
  return {.shape = haft.Painted(kOak) + wrap.Painted(kWalnut) + head.Glossy(),
          .tip = {0, -0.26f, 0.257f},
          .load = {0, -0.22f, 0.285f},
          .loadScale = 0.6f,
          .leftHand = Grip{{0, 0, -0.11f}},
          .swing = Swing::Chop,
          .rest = {{0.15f, -0.05f, 0.95f}, {-72, -48, 0}},
          .lyingRoll = 90};
}

}  // namespace quillory::ToolModels
