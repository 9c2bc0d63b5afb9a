#include "art/vending/Consumables.h"

#include "art/Palette.h"
#include "art/kit/Details.h"
#include "art/kit/Solids.h"

namespace quillory {
namespace {

using namespace Palette;

constexpr float kStickRadius = 0.03f;
constexpr float kStickLength = 0.22f;

Shape Stick() {
  const Shape paper = Cylinder(kStickRadius, kStickLength - 0.01f, 10).Painted(kRed).At(0, kStickLength / 2, 0);
  const Shape ends =
      Cylinder(kStickRadius * 0.86f, kStickLength, 10).Painted(kRed.Shaded(0.6f)).At(0, kStickLength / 2, 0);
  return paper + ends;
}

Shape Bolt() {
  return Cutout(
      {{0.006f, 0.03f}, {-0.014f, -0.002f}, {-0.001f, -0.002f}, {-0.008f, -0.03f}, {0.015f, 0.006f}, {0.002f, 0.006f}});
}

}  // namespace

Shape DynamiteBundle() {
  const float apart = kStickRadius * 1.02f;
  Shape sticks = Stick().At(-apart, 0, 0) + Stick().At(apart, 0, 0) + Stick().At(0, 0.004f, apart * 1.7f);
  sticks = sticks.At(0, 0, -apart * 0.57f);
  const Shape tape = Lathe({{0.068f, 0}, {0.068f, 0.026f}}, 12).Scaled({1, 1, 0.82f}).Painted(kInk);
  const Shape label =
      Quad({0.04f, 0.05f}).Painted(kCream).At(-apart, kStickLength / 2, -kStickRadius - 0.0015f) +
      Quad({0.04f, 0.05f}).Painted(kCream).At(apart, kStickLength / 2, -kStickRadius - 0.0015f) +
      Stroke({-0.015f, 0}, {0.015f, 0}, 0.008f).Painted(kRed).At(-apart, kStickLength / 2, -kStickRadius - 0.002f) +
      Stroke({-0.015f, 0}, {0.015f, 0}, 0.008f).Painted(kRed).At(apart, kStickLength / 2, -kStickRadius - 0.002f);
  const Shape fuse =
      Tube({{0, kStickLength - 0.01f, -0.005f}, {0.005f, kStickLength + 0.03f, 0}, {0.03f, 0.265f, 0}, kFuseTip},
           0.005f, 4)
          .Painted(kCharcoal);
  const Shape spark = Sphere(0.011f, 6).Painted(kYellow).Glowing().At(kFuseTip);
  return sticks + (tape.At(0, 0.04f, 0) + tape.At(0, 0.155f, 0)) + label + fuse + spark;
}

Shape GlowStickShape() {
  const Shape tube = Capsule(0.016f, 0.19f, 8).Painted(kGlowStickGreen).Glowing().At(0, 0.105f, 0);
  const Shape caps = (Cylinder(0.018f, 0.022f, 8).At(0, 0.013f, 0) + Cylinder(0.018f, 0.022f, 8).At(0, 0.197f, 0))
                         .Painted(kCharcoal)
                         .Glossy();
  const Shape loop = Torus(0.014f, 0.003f, 8, 3).Turned(90, 0, 0).Painted(kInk).At(0, 0.222f, 0);
  return tube + caps + loop;
}

Shape EnergyCan() {
  const Shape body = Lathe({{0, 0}, {0.027f, 0}, {0.033f, 0.012f}, {0.033f, 0.128f}, {0.026f, 0.142f}}, 14);
  const Shape top = Lathe({{0.026f, 0.142f}, {0.026f, 0.145f}, {0.023f, 0.143f}, {0, 0.143f}}, 14);
  const Shape band =
      Lathe({{0.0335f, 0.04f}, {0.0335f, 0.052f}}, 14) + Lathe({{0.0335f, 0.11f}, {0.0335f, 0.118f}}, 14);
  const Shape tab = Box({0.012f, 0.002f, 0.022f}, 0).Painted(kChrome).At(0, 0.1445f, 0.004f);
  const Shape bolt = Bolt().Scaled(1.4f).Painted(kYellow).At(0, 0.082f, -0.0336f);
  return (body.Painted(kBlue) + top.Painted(kChrome) + band.Painted(kYellow) + tab).Glossy(0.7f) + bolt;
}

}  // namespace quillory
