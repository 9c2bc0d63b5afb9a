/*
 * Renders models into pictures and reads single pixels to check framing, depth, blending and the
 * empty case.
 */
#include <gtest/gtest.h>

#include "art/kit/Solids.h"
#include "art/paint/Painter.h"
#include "art/ui/Portrait.h"
#include "art/ui/Theme.h"

namespace quillory {
namespace {

TEST(PortraitTest, AModelOfAnySizeAndPlaceFillsTheFrameInsideAnOutlineWithItsNearestSideShowing) {
  // The red box stands before the blue sphere on the side of negative z, so red in the middle
  // shows that the nearer part wins.
  const Shape subject =
      Box({0.5f, 0.5f, 0.1f}).Painted(Color::Hex(0xff0000)).At(0, 0, -1) + Sphere(1, 24).Painted(Color::Hex(0x0000ff));
  for (const float scale : {0.01f, 30.f}) {
    // The shift and the scales of 0.01 and 30 must not matter, as the same pixels are read both
    // times.
    const Bitmap picture = Portrait(subject.At(5, -3, 9).Scaled(scale).ToModel(), 0, 0).texture->Paint();
    const int middle = picture.width / 2;
    EXPECT_EQ(picture.At(0, middle).a, 0);
    EXPECT_EQ(picture.At(9, middle), Rgba8::From(Theme::kOutline));
    EXPECT_GT(picture.At(22, middle).b, 128);
    EXPECT_GT(picture.At(middle, middle).r, 128);
  }
}

TEST(PortraitTest, ATextureShowsUprightAndThroughGlass) {
  const TexturePtr greenOverBlack = PaintedTexture({8, 8}, 1, [](Painter& p) {
    p.Fill(Rectangle({-1, -1}, {9, 9}), kBlack);
    p.Fill(Rectangle({-1, 4}, {9, 9}), Color::Hex(0x00ff00));
  });
  const auto paper = std::make_shared<Material>(Material{.texture = greenOverBlack, .isLit = false});
  // Both materials are unlit, so the bytes can be exact: 0.2 of red gives 51 and 0.8 of the green
  // behind gives 204.
  const auto glass =
      std::make_shared<Material>(Material{.tint = {1, 0, 0, 0.2f}, .blend = Blend::Transparent, .isLit = false});
  const Shape framed = Quad({1, 1}).MadeOf(glass).At(0, 0, -0.1f) + Quad({1, 1}).MadeOf(paper);
  const Bitmap picture = Portrait(framed.ToModel(), 0, 0).texture->Paint();
  EXPECT_EQ(picture.At(128, 200), (Rgba8{51, 204, 0, 255}));
  EXPECT_EQ(picture.At(128, 50), (Rgba8{51, 0, 0, 255}));
}

TEST(PortraitTest, AnEmptyModelGivesAClearPicture) {
  // The largest alpha being 0 means that every pixel is clear; the picture must still have pixels,
  // since max needs a range that is not empty.
  EXPECT_EQ(std::ranges::max(Portrait({}).texture->Paint().pixels, {}, &Rgba8::a).a, 0);
}

}  // namespace
}  // namespace quillory
