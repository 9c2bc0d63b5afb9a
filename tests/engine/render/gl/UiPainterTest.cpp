/*
 * Puts images and labels on a canvas, lets the renderer draw them and checks the captured pixels
 * or the number of draw calls. The canvas is built with the fixture, so a test body can fill it at
 * once. A test then looks, which runs the app and captures the screen, and may change something
 * and look again. Pixels count from the bottom left, and what is put later covers what was put
 * earlier.
 */
#include "art/kit/Solids.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/text/Label.h"
#include "engine/text/TextBitmap.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/WorldCanvas.h"
#include "support/PlayTest.h"

namespace quillory {
namespace {

constexpr Color kRed = Color::Hex(0xFF0000);

Sprite SpriteOf(const Bitmap& bitmap) {
  // The lambda keeps a copy of the bitmap, so the texture can fetch its pixels after the caller's
  // bitmap is gone.
  return {std::make_shared<Texture>(Int2(bitmap.width, bitmap.height), [bitmap] { return bitmap; })};
}

/// A canvas unit is a pixel here.
class UiPainterTest : public PlayTest {
 protected:
  template <class T, class... Args>
  T& Put(Vec2 corner, Vec2 size, Args... args) {
    T& graphic = canvas.AddChild("Graphic").Add<T>(args...);
    graphic.rect.At(Anchor::kBottomLeft, corner, size);
    return graphic;
  }

  Bitmap Look() {
    Frames();
    return TheRenderer().Capture();
  }

  SceneObject& canvas = Build([](SceneObject& object) { object.Add<Canvas>(); });
};

TEST_F(UiPainterTest, TextOnTheScreenLooksAsItDoesInABitmap) {
  Put<Image>({0, 0}, {400, 100}, kRed);
  Label& label = Put<Label>({0, 0}, {400, 100});
  label.style = {.size = 56, .outlineWidth = 0.08f, .shadowOffset = {0, -0.07f}};
  label.SetText("Dig <color=green>احفر</color>");
  Bitmap expected(400, 100, kRed);
  PaintText(expected, label.Text(), {{0, 0}, {400, 100}}, kWhite, label.style);

  const Bitmap screen = Look();
  // The red ground has no green, so this channel shows the text alone. One bad pixel is enough to
  // fail, since the largest difference counts and not the average.
  int worst = 0;
  for (int y = 0; y < expected.height; ++y) {
    for (int x = 0; x < expected.width; ++x) worst = std::max(worst, std::abs(screen.At(x, y).g - expected.At(x, y).g));
  }
  EXPECT_LT(worst, 32);
}

TEST_F(UiPainterTest, AShrunkenIconIsSmoothAndItsClearPixelsDoNotDarkenIt) {
  Bitmap stripes(256, 256);
  // The width of 256 is a multiple of 4, so every fourth pixel gives whole columns: 0, 4, 8 and so
  // on. They are white and the three columns between them clear, which makes green 255 / 4, about
  // 64, once the icon is shrunk.
  for (size_t i = 0; i < stripes.pixels.size(); i += 4) stripes.pixels[i] = Rgba8();
  Put<Image>({0, 0}, {100, 100}, kRed);
  Put<Image>({0, 0}, {37, 37}, SpriteOf(stripes));

  const Bitmap screen = Look();
  // White and the ground are both full in red, so a lower red could come only from the colour
  // behind the clear pixels. The outermost columns are left out, as the icon's edge is blended
  // there.
  for (int x = 2; x < 35; ++x) {
    EXPECT_GE(screen.At(x, 20).r, 254) << x;
    EXPECT_NEAR(screen.At(x, 20).g, 64, 3) << x;
  }
}

TEST_F(UiPainterTest, SpritesKeepApartAcrossSeveralPages) {
  constexpr int kCount = 12;
  // Red grows by 21 a step, up to 231 for the last of the 12, so no two sprites share a colour.
  // Pixels 100 to 119 must show sprite 5, with a red of 105.
  const auto colorOf = [](int i) { return Color::Hex(0x150000 * i + 0xFF); };
  for (int i = 0; i < kCount; ++i) {
    const int side = i == 5 ? 600 : 512;
    Put<Image>({20 * i, 0}, {20, 20}, SpriteOf(Bitmap(side, side, colorOf(i))));
  }
  const Bitmap screen = Look();
  for (int x = 0; x < 20 * kCount; ++x) EXPECT_EQ(screen.At(x, 0), Rgba8::From(colorOf(x / 20))) << x;
}

TEST_F(UiPainterTest, TextsIconsAndClippedPanelsShareADrawCall) {
  Look();
  // The cost of the empty canvas, so that the 23 graphics below have to fit into one further call.
  const int before = TheRenderer().Stats().drawCalls;
  Put<Image>({0, 0}, {100, 100}, kBlack);
  SceneObject& window = Put<Image>({0, 0}, {50, 50}, kBlack).object;
  window.Add<Group>().clips = true;
  // The negative inset makes the content reach 40 pixels beyond the window on each side; only
  // clipping can end it after pixel 49.
  window.AddChild("Content").Add<Image>(kRed).rect.Stretch(-40);
  for (int i = 0; i < 10; ++i) {
    Put<Image>({100 * i, 200}, {50, 50}, SpriteOf(Bitmap(16, 16, kRed)));
    Put<Label>({100 * i, 300}, {50, 50}).SetText(std::to_string(i));
  }

  const Bitmap screen = Look();
  EXPECT_EQ(TheRenderer().Stats().drawCalls, before + 1);
  EXPECT_EQ(screen.At(49, 49), Rgba8::From(kRed));
  EXPECT_EQ(screen.At(50, 49), Rgba8::From(kBlack));
  EXPECT_EQ(screen.At(49, 50), Rgba8::From(kBlack));
}

TEST_F(UiPainterTest, APanelThatKeepsItsLookIsDrawnFromOnePictureAndAChangeToItShowsAtOnce) {
  Label& counter = Put<Label>({0, 0}, {200, 100});
  counter.SetText("0");
  SceneObject& panel = Root().AddChild("Panel").Add<Canvas>(10).object;
  Image& dimmer = panel.AddChild("Dimmer").Add<Image>(Color::Hex(0x10132e, 0.6f));
  dimmer.rect.CoverScreen();
  Bitmap stripes(64, 64, kWhite);
  for (int y = 0; y < 64; y += 2) {
    for (int x = 0; x < 64; ++x) stripes.At(x, y) = Rgba8::From(Color::Hex(0x30A0FF, 0.5f));
  }
  panel.AddChild("Window").Add<Image>(SpriteOf(stripes)).rect.Stretch();
  Label& title = panel.AddChild("Title").Add<Label>();
  title.rect.At(Anchor::kCenter, {0, 0}, {600, 120});
  title.SetText("Lunch Time!");

  const Bitmap drawn = Look();
  const int drawsOfAll = TheRenderer().Stats().drawCalls;
  // A look without any change comes between, so the panel has kept its look by the time the
  // counter beneath it changes.
  Look();
  counter.SetText("1");
  const Bitmap kept = Look();
  EXPECT_LT(TheRenderer().Stats().drawCalls, drawsOfAll);
  int worst = 0;
  // Starts above the counter, whose 100 rows differ on purpose.
  for (int y = 100; y < drawn.height; ++y) {
    for (int x = 0; x < drawn.width; ++x) {
      for (const auto part : {&Rgba8::r, &Rgba8::g, &Rgba8::b}) {
        worst = std::max(worst, std::abs(drawn.At(x, y).*part - kept.At(x, y).*part));
      }
    }
  }
  EXPECT_LE(worst, 2);
  int counterChange = 0;  // Below the panel, the counter shows its new number.
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 200; ++x) counterChange += std::abs(drawn.At(x, y).g - kept.At(x, y).g);
  }
  EXPECT_GT(counterChange, 1000);

  dimmer.color = Color::Hex(0xFF0000, 0.6f);
  EXPECT_GT(Look().At(20, 700).r, 120);
}

TEST_F(UiPainterTest, AWallHidesAWorldCanvasUnlessThatShowsThroughWalls) {
  Root().AddChild("Eye").Add<Camera>();
  // The wall reaches from x = 0 to the right, in front of the sign. Left of the middle, pixel 600
  // sees past it; pixel 680 lies behind it.
  Root().AddChild("Wall", {1, 0, 2}).Add<MeshRenderer>(Box({2, 2, 0.1f}).ToModel());
  auto& sign = Root().AddChild("Sign", {0, 0, 4}).Add<WorldCanvas>(Vec2(800));
  sign.object.Add<Image>(kRed);

  const Bitmap screen = Look();
  EXPECT_EQ(screen.At(600, 360), Rgba8::From(kRed));
  EXPECT_NE(screen.At(680, 360), Rgba8::From(kRed));
  sign.showsThroughWalls = true;
  EXPECT_EQ(Look().At(680, 360), Rgba8::From(kRed));
}

}  // namespace
}  // namespace quillory
