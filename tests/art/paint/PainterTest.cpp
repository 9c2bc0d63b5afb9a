/*
 * Paints figures into bitmaps and judges the pixels that come out. One test sums the alpha and
 * compares it with an area found by geometry, and the other compares exact bytes after blending.
 */
#include <gtest/gtest.h>

#include "art/paint/Painter.h"

namespace quillory {
namespace {

TEST(PainterTest, AFigureCoversItsOwnArea) {
  const Figure square = Rectangle({30, 30}, {70, 70});
  // Strokes and arcs have round ends: the stroke is 50 long and 10 wide, so 500, plus two half
  // discs of radius 5, 25 pi.
  const std::vector<std::tuple<const char*, Figure, float>> cases{
      {"circle", Circle({50, 50}, 30), 900 * kPi},
      {"thin ellipse", Ellipse({50, 50}, {45, 6}), 270 * kPi},
      {"rounded", Rectangle({10, 10}, {90, 50}, 10), 2800 + 100 * kPi},
      {"hollow polygon", Polygon({{10, 10}, {50, 30}, {90, 10}, {50, 90}}), 2400},
      {"stroke", Stroke({{20, 20}, {50, 60}}, 10), 500 + 25 * kPi},
      {"long arc", Arc({50, 50}, 30, 45, 315, 10), 475 * kPi},
      {"turned and scaled", square.Turned(30, {50, 50}).Scaled(1.5f, {50, 50}), 3600},
      {"cut", square - Circle({30, 30}, 20), 1600 - 100 * kPi},
      {"overlap", square & square.At({20, 0}).Mirrored(50), 800},
      {"half off the bitmap", Circle({0, 50}, 20), 200 * kPi},
      {"wholly off it", square.At({-500, 900}), 0},
  };
  for (const auto& [name, figure, area] : cases) {
    const Bitmap bitmap =
        PaintedTexture({100, 100}, 2, [shape = figure](Painter& p) { p.Fill(shape, kWhite); })->Paint();
    float covered = 0;
    // At two pixels to a unit, four pixels make one square unit.
    for (const Rgba8 pixel : bitmap.pixels) covered += pixel.ToColor().a / 4;
    // The tolerance scales with the area, so the figure off the bitmap must leave exactly 0.
    EXPECT_NEAR(covered, area, area * 0.01f) << name;
  }
}

TEST(PainterTest, SeeThroughPaintKeepsItsColourOnAClearBitmapAndMixesOnAPaintedOne) {
  Bitmap bitmap(20, 10);
  Painter painter(bitmap);
  painter.Fill(Rectangle({10, 0}, {20, 10}), Color::Hex(0x0000ff));
  painter.Fill(Rectangle({0, 0}, {20, 10}), Color::Hex(0xff0000, 0.2f));
  EXPECT_EQ(bitmap.At(5, 5), (Rgba8{255, 0, 0, 51}));
  // Red gives 0.2 * 255 = 51 and the blue beneath keeps 0.8 * 255 = 204.
  EXPECT_EQ(bitmap.At(15, 5), (Rgba8{51, 0, 204, 255}));
}

}  // namespace
}  // namespace quillory
