/*
 * Builds wall and floor decorations, mostly as flat layers that face -z. Depth order matters
 * throughout: each layer is a few millimetres nearer than the one it covers, or the two would
 * flicker. Rings of ticks and rays are laid flat, repeated about the y axis and stood up again.
 * Bunting and notices share one set of paper colours.
 */
#include "art/canteen/HallDecor.h"

#include "art/Palette.h"
#include "art/kit/Details.h"
#include "art/kit/Solids.h"
#include "art/textures/Lettering.h"
#include "art/textures/Patterns.h"

namespace quillory {
namespace {

using namespace Palette;

// Bunting cycles through these, but NoticeBoard indexes them directly with 0 to 4, so at least
// five must remain.
constexpr Color kPaperColors[] = {kYellow, kSky, kRed, kPorcelain, kGreen};

/// Hills that fill the mural from its bottom edge to about `height`.
Shape Hills(Vec2 half, float height, float phase) {
  // The outline starts with the two bottom corners, right then left, and returns along the crest
  // from left to right. `height` is measured from the mural's middle, so it may be negative.
  std::vector<Vec2> outline{{half.x, -half.y}, -half};
  for (int i = -8; i <= 8; ++i) {
    const float x = half.x * float(i) / 8;
    outline.emplace_back(x, height + 0.18f * std::sin(1.7f * x + phase));
  }
  return Cutout(outline);
}

}  // namespace

Shape WallClock() {
  // Around repeats about the y axis, so the upright tick is laid down first and the finished ring
  // turned back to face the room.
  const Shape ticks = Stroke({0, 0.36f}, {0, 0.45f}, 0.035f).Turned(90, 0, 0).Around(12).Turned(-90, 0, 0);
  return Torus(0.52f, 0.055f, 20, 5).Turned(90, 0, 0).Painted(kNavy).Glossy().At(0, 0, -0.05f) +
         Disc(0.5f, 20).Painted(kPorcelain).At(0, 0, -0.04f) + ticks.Painted(kInk).At(0, 0, -0.05f) +
         Rivet(0.05f).Painted(kRed).At(0, 0, -0.055f);
}

Shape Bunting(float length) {
  const int count = RoundToInt(length / 0.5f);
  // A parabola that is 0 at both ends and lowest in the middle: 4 m of bunting has 8 flags and
  // sags by 0.28. Under 0.25 m the count is 0, the loop doesn't run and this division is never
  // reached.
  const auto along = [&](int knot) {
    const float t = 2 * float(knot) / float(count) - 1;
    return Vec2(t * length / 2, 0.07f * length * (t * t - 1));
  };
  Shape front;
  for (int i = 0; i < count; ++i) {
    const Vec2 from = along(i);
    const Vec2 to = along(i + 1);
    const Vec2 inset = (to - from) * 0.15f;
    front += Stroke(from, to, 0.02f).Painted(kCharcoal) +
             Cutout({from + inset, to - inset, (from + to) / 2.f - Vec2(0, 0.42f)})
                 .Painted(kPaperColors[size_t(i) % std::size(kPaperColors)]);
  }
  // The pieces are flat, so a mirrored copy serves viewers on the other side.
  return front + front.Scaled({1, 1, -1});
}

Shape Mural() {
  constexpr Vec2 kSize{5, 2.2f};
  const Shape cloud = Disc(0.2f, 10) + Disc(0.14f, 10).At(0.24f, -0.05f, 0).Symmetric();
  const Shape ray = Cutout({{-0.09f, 0.58f}, {0.09f, 0.58f}, {0, 0.86f}}).Turned(90, 0, 0).Around(12).Turned(-90, 0, 0);
  // Listed from back to front; the loop below depends on this order.
  const Shape layers[] = {
      Quad(kSize + 0.16f).Painted(kPorcelain),
      Quad(kSize).Painted(kSky),
      (Disc(0.52f, 18).Painted(kYellow) + ray.Painted(kGold)).At(0.9f, 0.1f, 0) + cloud.At(-1.6f, 0.65f, 0) +
          cloud.Scaled(0.7f).At(-0.6f, 0.4f, 0),
      Hills(kSize / 2.f, -0.15f, 3).Painted(Lerp(kGreen, kMint, 0.4f)),
      Hills(kSize / 2.f, -0.4f, 0.4f).Painted(kGreen.Shaded(0.8f)),
      Lettering("EVERY DAY IS ONE DAY LESS", {4.4f, 0.4f}).At(0, -0.84f, 0),
  };
  Shape mural;
  // Each pass pushes everything added so far 4 mm back. After six layers the first is at 0.024 and
  // the last at 0.004, and the final shift moves them to -0.004 and -0.024, clear of a wall at z =
  // 0.
  for (const Shape& layer : layers) mural = (mural + layer).At(0, 0, 0.004f);
  return mural.At(0, 0, -0.004f * float(std::size(layers) + 1));
}

Shape NoticeBoard() {
  constexpr Vec2 kCork{1.4f, 0.9f};
  Shape board =
      Frame(kCork, 0.05f, 0.05f).Painted(kWalnut).At(0, 0, -0.025f) + Quad(kCork).Painted(kPine).At(0, 0, -0.01f);
  for (int i = 0; i < 5; ++i) {
    const Shape lines = Stroke({-0.09f, 0.05f}, {0.09f, 0.05f}, 0.014f).Repeated(4, kDown * 0.05f);
    const Shape note = Quad({0.26f, 0.34f}).Painted(Lerp(kPaperColors[i], kWhite, 0.55f)) +
                       (lines.Painted(kIron) + Rivet(0.02f).Painted(kRed).At(0, 0.13f, 0)).At(0, 0, -0.003f);
    // Notes alternate between two rows 0.4 apart. Even turned by 10 degrees, one reaches only 0.19
    // above and below its middle, so they don't overlap and can share one depth.
    board += note.Turned(0, 0, 20 * Scatter(i, 3) - 10).At(0.25f * float(i - 2), i % 2 == 0 ? 0.2f : -0.2f, -0.015f);
  }
  return board;
}

Shape FireExtinguisher() {
  const Shape bottle = Lathe({{0, 0}, {0.09f, 0.01f}, {0.09f, 0.42f}, {0.06f, 0.49f}, {0, 0.52f}}, 8).Painted(kRed) +
                       Rod(kUp * 0.18f, kUp * 0.32f, 0.093f, 8).Painted(kPorcelain);
  const Shape hose = Tube({{-0.08f, 0.6f, 0}, {0, 0.53f, 0}, {0.12f, 0.5f, 0}, {0.13f, 0.2f, 0}}, 0.018f, 4);
  // Moves the bottle out from the wall: its widest radius is 0.093, so it clears z = 0 by 17 mm.
  return (bottle + hose.Painted(kCharcoal)).Glossy().At(0, 0, -0.11f);
}

Shape GuardMarking() {
  // Modelled upright like a sign and then laid face up, so the steps towards -z become heights.
  // The final lift keeps the lowest layer 4 mm off the floor.
  return (Quad({1.1f, 1.1f}).Painted(kYellow) + Quad({0.96f, 0.96f}).Painted(kNavy).At(0, 0, -0.002f) +
          Lettering("GUARD", {0.84f, 0.28f}).Painted(kYellow).At(0, -0.3f, -0.004f))
      .Turned(90, 0, 0)
      .At(0, 0.004f, 0);
}

}  // namespace quillory
