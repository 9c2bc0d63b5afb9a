/*
 * Builds flat pictures as stacks of coloured cut-outs. A picture lists its layers from back to
 * front, and Collage spaces them along -z, towards the viewer. Shapes added together inside one
 * entry share a depth, so whatever must cover something else belongs in a later entry.
 * Half-outlines drawn against x = 0 become whole through Symmetric, which adds the mirror image.
 */
#include "art/furniture/Posters.h"

#include "art/Palette.h"
#include "art/kit/Details.h"
#include "art/kit/Solids.h"
#include "art/textures/Lettering.h"
#include "art/textures/Patterns.h"

namespace quillory {
namespace {

using namespace Palette;

/// Each layer a hair before the last.
Shape Collage(const std::vector<Shape>& layers) {
  Shape collage;
  // z steps before it is used, so the first layer lies at -0.0042 and the second at -0.0054.
  // Without the gaps, overlapping layers would fight for the same depth.
  float z = -0.003f;
  for (const Shape& layer : layers) collage += layer.At(0, 0, z -= 0.0012f);
  return collage;
}

Shape Wash(Vec2 size, Color bottom, Color top) {
  // The blend follows the quad's own v coordinate, not its position, so a wash can be moved
  // afterwards without changing colour.
  return Quad(size).Edited([&](Vertex& v) { v.color = Rgba8::From(Lerp(bottom, top, v.uv.y)); });
}

Shape Tape(Vec2 sheet) {
  // One strip across the top right corner, 0.012 in from it: a 0.66 by 0.9 sheet puts it at
  // (0.318, 0.438). Mirroring covers the other three.
  const Shape top = Quad({0.11f, 0.04f}).Turned(0, 0, -42).At(Vec3(sheet / 2.f - 0.012f, 0)).Symmetric();
  return (top + top.Scaled({1, -1, 1})).Painted(kSand);
}

Shape Pin(float y) { return Rivet(0.013f).Painted(kRed).At(0, y, 0); }

Shape Fronds() {
  // The root is at the origin, so that the turns fan the leaves about the point where the caller
  // sets the crown on the trunk.
  const Shape frond = Cutout({{0, 0}, {0.06f, 0.045f}, {0.13f, 0.035f}, {0.19f, -0.03f}, {0.11f, -0.005f}});
  return (frond.Turned(0, 0, -32) + frond.Turned(0, 0, 8) + frond.Scaled(0.85f).Turned(0, 0, 52)).Symmetric();
}

}  // namespace

Shape BeachPoster() {
  constexpr Vec2 kSheet{0.66f, 0.9f};
  const Shape glints = Stroke({0.02f, -0.07f}, {0.22f, -0.07f}, 0.012f) +
                       Stroke({0.06f, -0.105f}, {0.18f, -0.105f}, 0.01f) +
                       Stroke({0.09f, -0.14f}, {0.15f, -0.14f}, 0.008f);
  const Shape beach = Cutout({{-0.3f, -0.28f}, {0.2f, -0.28f}, {0.05f, -0.21f}, {-0.12f, -0.165f}, {-0.3f, -0.15f}});
  const Shape trunk =
      Cutout({{-0.21f, -0.21f}, {-0.16f, -0.21f}, {-0.15f, 0.02f}, {-0.09f, 0.22f}, {-0.11f, 0.22f}, {-0.185f, 0.03f}});
  const Shape gull = Stroke({0, 0}, {0.035f, 0.02f}, 0.008f).Symmetric();
  // The order makes the sunset. The sun reaches down to y = -0.105, but the sea is a later layer
  // with its top edge at -0.04, so it hides the sun's lower part.
  return Collage(
      {Quad(kSheet).Painted(kPorcelain), Wash({0.6f, 0.46f}, kYellow, Lerp(kPink, kRed, 0.4f)).At(0, 0.19f, 0),
       Disc(0.125f, 18).Painted(kCream).At(0.12f, 0.02f, 0) + gull.At(0.17f, 0.3f, 0) + gull.At(0.23f, 0.24f, 0),
       Wash({0.6f, 0.24f}, kSky, kBlue).At(0, -0.16f, 0), glints.Painted(kCream) + beach.Painted(kSand),
       trunk.Painted(kWalnut),
       Fronds().Painted(Lerp(kGreen, kTeal, 0.5f).Shaded(0.7f)).At(-0.1f, 0.22f, 0) +
           Lettering("SOME DAY", {0.52f, 0.13f}).Painted(kNavy).At(0, -0.365f, 0) + Tape(kSheet)});
}

Shape RocketPoster() {
  constexpr Vec2 kSheet{0.54f, 0.74f};
  Shape stars;
  for (int i = 0; i < 14; ++i)
    stars += Disc(0.009f, 4).At(0.44f * Scatter(i, 3) - 0.22f, 0.5f * Scatter(i, 4) - 0.18f, 0);
  // Hull and porthole sit in different layers, so both must go through the same tilt and shift to
  // stay together. The tilt comes first, about the rocket's own middle.
  const auto flying = [](const Shape& part) { return part.Turned(0, 0, -28).At(0.02f, 0.08f, 0); };
  const Shape hull = Cutout({{0, -0.11f}, {0.045f, -0.11f}, {0.068f, 0}, {0.055f, 0.11f}, {0, 0.11f}}).Symmetric();
  const Shape trim = Cutout({{0, 0.11f}, {0.055f, 0.11f}, {0, 0.21f}}) +
                     Cutout({{0.064f, -0.02f}, {0.12f, -0.09f}, {0.115f, -0.16f}, {0.045f, -0.11f}});
  const Shape flame = Cutout({{-0.035f, -0.11f}, {0.035f, -0.11f}, {0.045f, -0.16f}, {0, -0.29f}, {-0.045f, -0.16f}});
  return Collage({Quad(kSheet).Painted(kCream), Wash(kSheet - 0.05f, kPurple, kNavy),
                  stars.Painted(kCream) + Disc(0.055f).Painted(kPink).At(-0.14f, 0.24f, 0),
                  flying(hull.Painted(kPorcelain) + trim.Symmetric().Painted(kRed) + flame.Painted(kYellow)),
                  flying(Disc(0.032f, 10).Painted(kBlue).At(0, 0.035f, 0)) +
                      Lettering("FAR AWAY", {0.42f, 0.11f}).Painted(kYellow).At(0, -0.275f, 0) + Tape(kSheet)});
}

Shape Calendar(int daysGone) {
  constexpr float kPitch = 0.046f;
  const Shape cross = Stroke({-0.017f, -0.017f}, {0.017f, 0.017f}, 0.007f).Symmetric().Painted(kRed);
  Shape days;
  for (int day = 0; day < 30; ++day) {
    const Shape mark = day < daysGone ? cross : Quad({0.032f, 0.032f}).Painted(kSteel);
    // Weeks run down from the top row: day 10 is in week 1, column 3, at x = 0 and y = -0.001. The
    // last row holds two days.
    const int week = day / 7;
    days += mark.At(static_cast<float>(day % 7 - 3) * kPitch, 0.045f - static_cast<float>(week) * kPitch, 0);
  }
  return Collage({Quad({0.37f, 0.38f}).Painted(kPorcelain), days + Quad({0.37f, 0.1f}).Painted(kRed).At(0, 0.14f, 0),
                  Lettering("JUNE", {0.24f, 0.09f}).At(0, 0.138f, 0)});
}

Shape Photo(Color backdrop, Color shirt) {
  const Shape shoulders = Cutout({{-0.05f, -0.05f}, {0.05f, -0.05f}, {0.03f, -0.005f}, {-0.03f, -0.005f}});
  // The dark disc is larger and a little higher than the face laid over it, which leaves a rim of
  // hair.
  return Collage({Quad({0.16f, 0.19f}).Painted(kWhite), Quad({0.135f, 0.13f}).Painted(backdrop).At(0, 0.015f, 0),
                  shoulders.Painted(shirt) + Disc(0.035f, 8).Painted(kWalnut).At(0, 0.031f, 0),
                  Disc(0.027f, 8).Painted(Lerp(kSand, kPink, 0.3f)).At(0, 0.02f, 0) + Pin(0.082f)});
}

Shape TallyMarks(int days, Color color) {
  Shape marks;
  for (int day = 0; day < days; ++day) {
    // Day 27 falls in column 1 of row 1, as the third upright of its group.
    const int column = day / 5 % 4;
    const int row = day / 20;
    const Vec2 group(static_cast<float>(column) * 0.2f, static_cast<float>(row) * -0.2f);
    const auto shaky = [&](float x, float y) {
      // Both ends of a stroke share the shift in y but draw their shift in x from different seeds,
      // so a mark leans without changing its height.
      return group + Vec2(x + 0.012f * Scatter(day, int(y * 99)), y + 0.02f * Scatter(day, 7));
    };
    const float x = static_cast<float>(day % 5) * 0.033f;
    // The fifth day runs from x = -0.025 to 0.132, across the four uprights at 0 to 0.099.
    marks += day % 5 < 4 ? Stroke(shaky(x, 0), shaky(x, -0.12f), 0.009f)
                         : Stroke(shaky(-0.025f, -0.1f), shaky(x, -0.025f), 0.009f);
  }
  return Collage({marks.Painted(color)});
}

}  // namespace quillory
