/*
 * Models the two powered tools, which both swing with a judder. Each is put together from painted
 * groups of simple solids along z, with small parts standing slightly proud of the body so that
 * they show. Both tools name the grips of both hands, as their handles do not run along the tool.
 * Those grips, `tip` and `load` follow from the measures of the parts and must move with them.
 */
#include "art/Palette.h"
#include "art/kit/Solids.h"
#include "art/tools/ToolModels.h"
#include "art/tools/ToolParts.h"

namespace quillory::ToolModels {
namespace {

using namespace Palette;

/// A cone from z = 0 with a thread round it.
Shape Auger(float radius, float length) {
  constexpr int kPoints = 60;
  std::vector<Vec3> thread;
  for (int i = 0; i < kPoints; ++i) {
    const float t = static_cast<float>(i) / kPoints;
    // Five turns in 60 points make 12 points a turn. Point 12 has t = 0.2: one full turn done, at
    // four fifths of the radius and a fifth of the length. The last t is 59/60, so the thread
    // stops just short of the point.
    thread.push_back(Euler(0, 0, t * 5 * 360) * kRight * (radius * (1 - t)) + kForward * (length * t));
  }
  return (Spindle({{0, 0}, {radius, 0}, {0, length}}).Painted(kIron) + Tube(thread, 0.007f, 5).Painted(kChrome))
      .Glossy();
}

}  // namespace

ToolModel PowerDrill() {
  const Shape housing = RoundedBox({0.08f, 0.088f, 0.2f}, 0.03f, 2).At(0, 0, 0.03f).Painted(kYellow).Glossy() +
                        RoundedBox({0.07f, 0.076f, 0.05f}, 0.022f).At(0, 0, -0.06f).Painted(kCharcoal);
  // The vents are 0.082 wide and the housing 0.08, so one row of boxes shows on both sides.
  const Shape vents = Box({0.082f, 0.034f, 0.006f}, 0.002f).At(0, 0, -0.02f).Repeated(4, kForward * 0.014f);
  const Shape badge = Box({0.082f, 0.018f, 0.05f}, 0.003f).At(0, 0, 0.07f).Painted(kRed) +
                      Box({0.02f, 0.012f, 0.035f}, 0.004f).At(0, 0.045f, 0.02f).Painted(kGreen).Glowing();
  const Shape chuck = Barrel(0.037f, 0.12f, 0.16f).Painted(kCharcoal) + Barrel(0.026f, 0.16f, 0.2f, 8).Painted(kChrome);
  // Turned to hang down. Raised with the rest of `top`, it spans y from 0.105 to -0.08, and the
  // left hand holds it at -0.018.
  const Shape sideHandle = (Barrel(kHandleRadius, 0, 0.185f) + Barrel(0.028f, 0.045f, 0.055f)).Turned(90, 0, 0);
  const Shape top = housing + (vents + sideHandle.At(0, 0, 0.14f)).Painted(kCharcoal) + badge + chuck +
                    Auger(0.048f, 0.2f).At(0, 0, 0.2f);
  const Shape grip = RoundedBox({0.034f, 0.15f, 0.04f}, 0.015f).Painted(kCharcoal);
  const Shape battery = Box({0.06f, 0.02f, 0.095f}).At(0, -0.066f, 0.015f).Painted(kYellow) +
                        Box({0.07f, 0.04f, 0.11f}).At(0, -0.092f, 0.018f).Painted(kInk);
  // The grip stays round the origin for the right hand, and all that lies along the drill's axis
  // is raised by 0.105. The tip is the auger's point, 0.2 + 0.2 along that axis.
  return {.shape = top.At(0, 0.105f, 0) + grip + battery,
          .tip = {0, 0.105f, 0.4f},
          .load = {0, 0.11f, 0.33f},
          .loadScale = 0.55f,
          .rightHand = {kZero, kUp},
          .leftHand = Grip{{0, -0.018f, 0.14f}, kUp},
          .swing = Swing::Judder,
          .rest = {{0.05f, -0.075f, 0.86f}, {-6, -40, 4}},
          .lyingRoll = -80};
}

ToolModel Jackhammer() {
  // The end cap spans 0.205 to 0.22. Its copy, shifted by -0.425, spans -0.22 to -0.205, which is
  // the same cap at the other end.
  const Shape bar =
      Barrel(kHandleRadius, -0.21f, 0.21f) + Barrel(0.027f, 0.205f, 0.22f).Repeated(2, kForward * -0.425f);
  const Shape motor = RoundedBox({0.17f, 0.125f, 0.2f}, 0.035f, 2).At(0, 0, 0.055f) + Barrel(0.05f, 0.14f, 0.36f);
  const Shape fins = Barrel(0.064f, 0.175f, 0.187f).Repeated(4, kForward * 0.026f) + Barrel(0.056f, 0.34f, 0.38f);
  // Its top is 0.066 and that of the yellow plate 0.065, so the stripes show on the plate.
  const Shape stripe = Box({0.014f, 0.004f, 0.05f}, 0).Turned(0, 30, 0).At(-0.036f, 0.064f, 0.095f);
  const Shape warning = Box({0.11f, 0.006f, 0.052f}, 0.002f).At(0, 0.062f, 0.095f).Painted(kYellow) +
                        stripe.Repeated(3, kRight * 0.036f).Painted(kInk);
  // The rim, dial and needle reach 0.008, 0.009 and 0.01 above the centre, so each shows over the
  // one before.
  const Shape gauge = Cylinder(0.028f, 0.016f, 14, 0.003f).Painted(kChrome) +
                      Cylinder(0.022f, 0.018f, 14).Painted(kWhite).Glowing(0.5f) +
                      Box({0.004f, 0.02f, 0.02f}, 0).At(0, 0, 0.008f).Turned(0, 40, 0).Painted(kRed);
  const Shape steel = Barrel(0.02f, 0.37f, 0.56f, 6) +
                      Spindle({{0.02f, 0.55f}, {0.036f, 0.61f}, {0, 0.72f}}, 4).Faceted() +
                      Torus(0.03f, 0.006f, 12, 5).Turned(90, 0, 0).At(0, 0, 0.39f).Repeated(4, kForward * 0.02f);
  // The bar is turned to lie along x. The hands hold it at 0.148 to either side, with opposite
  // axes so that they mirror each other.
  return {.shape = (bar.Turned(0, 90, 0) + fins).Painted(kCharcoal) + warning + gauge.At(0, 0.066f, 0.02f) +
                   (motor.Painted(kRed) + steel.Painted(kSteel)).Glossy(),
          .tip = {0, 0, 0.72f},
          .load = {0, 0.015f, 0.62f},
          .loadScale = 0.8f,
          .rightHand = {{0.148f, 0, 0}, -kRight},
          .leftHand = Grip{{-0.148f, 0, 0}, kRight},
          .swing = Swing::Judder,
          .rest = {{0.02f, -0.085f, 1.3f}, {-15, -25, 16}}};
}

}  // namespace quillory::ToolModels
