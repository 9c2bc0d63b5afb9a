/*
 * Models the goods from simple solids, measured in metres. Thin layers such as the ends of a stick
 * or the bands of the can lie a millimetre or less outside what they cover, since surfaces at the
 * same depth would flicker or be hidden.
 */
#include "art/vending/Consumables.h"

#include "art/Palette.h"
#include "art/kit/Details.h"
#include "art/kit/Solids.h"

namespace quillory {
namespace {

using namespace Palette;

constexpr float kStickRadius = 0.03f;
constexpr float kStickLength = 0.22f;

/// Red paper round a darker filling that shows at the ends.
Shape Stick(int sides) {
  const Shape paper = Cylinder(kStickRadius, kStickLength - 0.01f, sides).Painted(kRed).At(0, kStickLength / 2, 0);
  // The paper reaches from 0.005 to 0.215; the discs lie 1 mm beyond it, at 0.004 and 0.216, or
  // its own ends would hide them.
  const Shape ends = Disc(kStickRadius * 0.86f, sides).Turned(90, 0, 0).At(0, kStickLength - 0.004f, 0) +
                     Disc(kStickRadius * 0.86f, sides).Turned(-90, 0, 0).At(0, 0.004f, 0);
  return paper + ends.Painted(kRed.Shaded(0.6f));
}

// Laid out round the origin and 0.06 tall, so that scaling leaves it in place.
Shape Bolt() {
  return Cutout(
      {{0.006f, 0.03f}, {-0.014f, -0.002f}, {-0.001f, -0.002f}, {-0.008f, -0.03f}, {0.015f, 0.006f}, {0.002f, 0.006f}});
}

}  // namespace

Shape DynamiteBundle(int sides) {
  const float apart = kStickRadius * 1.02f;
  // A triangle of sticks that almost touch: two stand 0.0612 apart and the third 1.7 * apart
  // behind them. The last shift, about a third of 1.7, brings the middle of the triangle to z = 0.
  const Shape sticks =
      (Stick(sides).At(-apart, 0, 0) + Stick(sides).At(apart, 0, 0) + Stick(sides).At(0, 0.004f, apart * 1.7f))
          .At(0, 0, -apart * 0.57f);
  const Shape tape = Lathe({{0.068f, 0}, {0.068f, 0.026f}}, sides).Scaled({1, 1, 0.82f}).Painted(kInk);
  // Starts between the sticks, just below their tops, and must end at kFuseTip, where the sparks
  // belong.
  const Shape fuse =
      Tube({{0, kStickLength - 0.01f, -0.005f}, {0.005f, kStickLength + 0.03f, 0}, {0.03f, 0.265f, 0}, kFuseTip},
           0.005f, 4)
          .Painted(kCharcoal);
  const Shape spark = Box(Vec3(0.018f), 0).Turned(45, 45, 0).Painted(kYellow).Glowing().At(kFuseTip);
  return sticks + tape.At(0, 0.04f, 0) + tape.At(0, 0.155f, 0) + fuse + spark;
}

Shape GlowStickShape(int sides) {
  const Shape tube = Capsule(0.02f, 0.24f, sides).Painted(kGlowStickGreen).Glowing().At(0, 0.13f, 0);
  const Shape caps =
      (Cylinder(0.023f, 0.026f, sides).At(0, 0.015f, 0) + Cylinder(0.023f, 0.026f, sides).At(0, 0.245f, 0))
          .Painted(kCharcoal)
          .Glossy();
  const Shape loop = Torus(0.016f, 0.004f, sides, 3).Turned(90, 0, 0).Painted(kInk).At(0, 0.274f, 0);
  return tube + caps + loop;
}

Shape EnergyCan(int sides) {
  // Body and top share the point (0.026, 0.142), which leaves no gap under the rim.
  const Shape body = Lathe({{0, 0}, {0.027f, 0}, {0.033f, 0.012f}, {0.033f, 0.128f}, {0.026f, 0.142f}}, sides);
  const Shape top = Lathe({{0.026f, 0.142f}, {0.026f, 0.145f}, {0.023f, 0.143f}, {0, 0.143f}}, sides);
  const Shape band =
      Lathe({{0.0335f, 0.04f}, {0.0335f, 0.052f}}, sides) + Lathe({{0.0335f, 0.11f}, {0.0335f, 0.118f}}, sides);
  const Shape tab = Box({0.012f, 0.002f, 0.022f}, 0).Painted(kChrome).At(0, 0.1445f, 0.004f);
  // Scaled to 0.084 tall it crosses both bands, so it lies just in front of their radius of
  // 0.0335.
  const Shape bolt = Bolt().Scaled(1.4f).Painted(kYellow).At(0, 0.082f, -0.0336f);
  return (body.Painted(kBlue) + top.Painted(kChrome) + band.Painted(kYellow) + tab).Glossy(0.7f) + bolt;
}

}  // namespace quillory
