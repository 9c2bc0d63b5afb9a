/*
 * Checks the quads that canvases, groups and images hand over for drawing, without rendering
 * anything. Every test builds a small tree, collects the draw lists afresh and compares the order,
 * corners, colours, clips or texture coordinates of the quads. Because nothing is kept between
 * collections, a changed property shows up in the next call.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTest.h"

namespace quillory {
namespace {

using testing::ElementsAre;
using UiDrawingTest = UiTest;

// Joins the lists in the order they are collected, so a quad's index is also its place in the
// drawing order.
std::vector<UiQuad> Quads() {
  std::vector<UiQuad> quads;
  for (const UiDrawList& list : CollectUiDrawLists()) quads.insert(quads.end(), list.quads.begin(), list.quads.end());
  return quads;
}

// Corner 0 is the bottom left and corner 2 the top right, which describes the quad fully only
// while it is upright.
Rect AreaOf(const UiQuad& quad) { return {quad.corners[0], quad.corners[2]}; }

Sprite SpriteOf(Int2 size, float border = 0) { return {std::make_shared<Texture>(size, nullptr), Vec4(border)}; }

TEST_F(UiDrawingTest, CanvasesAreDrawnByOrderAndADisabledOneTakesThoseInsideAlong) {
  // The x of each mark serves as its name in the expected order.
  const auto mark = [](SceneObject& parent, float x) -> SceneObject& {
    return Box(parent, {x, 0}, {1, 1}).Add<Image>().object;
  };
  const auto marks = [] {
    std::vector<float> places;
    for (const UiQuad& quad : Quads()) places.push_back(quad.corners[0].x);
    return places;
  };
  mark(top, 1).Add<Canvas>(5);
  Canvas& inner = mark(top, 2).Add<Canvas>();
  mark(top, 3);
  mark(Root().AddChild("Later").Add<Canvas>().object, 4);
  mark(Root().AddChild("Under").Add<Canvas>(-1).object, 5);
  EXPECT_THAT(marks(), ElementsAre(5, 2, 3, 4, 1));

  inner.SetEnabled(false);
  EXPECT_THAT(marks(), ElementsAre(5, 3, 4, 1));
  // The canvas of order 5 is drawn last, apart from its parent, yet disappears with it because it
  // sits inside it.
  canvas.SetEnabled(false);
  EXPECT_THAT(marks(), ElementsAre(5, 4));
  // The inner canvas was disabled on its own account, so mark 2 stays away when the outer one
  // returns.
  canvas.SetEnabled(true);
  EXPECT_THAT(marks(), ElementsAre(5, 3, 4, 1));
}

TEST_F(UiDrawingTest, AlphaDimmingAndClippingReachChildren) {
  auto& group = Box(top, {10, 10}, {100, 100}).Add<Group>();
  group.alpha = 0.5f;
  group.clips = true;
  auto& button = Box(group.object, {50, 50}, {100, 100}).Add<Button>();
  button.interactable = false;
  button.object.AddChild("Icon").Add<Image>();
  Box(group.object, {200, 0}, {10, 10}).Add<Image>();

  // Only the icon is left: the other image starts at x 210, wholly outside the clip that ends at
  // 110, and gives no quad at all.
  ASSERT_EQ(Quads().size(), 1u);
  EXPECT_EQ(Quads()[0].color, button.disabledTint * kWhite.WithAlpha(0.5f));
  EXPECT_THAT(Quads()[0].clip.value(), IsRect(10, 10, 110, 110));
}

TEST_F(UiDrawingTest, ASlicedBarKeepsItsCornersAndIsCutByItsFill) {
  auto& bar = Box(top, {0, 0}, {200, 60}).Add<Image>(SpriteOf({40, 40}, 10));
  ASSERT_EQ(Quads().size(), 9u);
  EXPECT_THAT(AreaOf(Quads()[8]), IsRect(190, 50, 200, 60));

  // The cut at x = 100 removes the right column, leaving two quads in each of three rows. Quad 3
  // is the middle piece, cut halfway between 10 and 190, so its u is halfway between 0.25 and
  // 0.75.
  bar.fillAmount = 0.5f;
  ASSERT_EQ(Quads().size(), 6u);
  EXPECT_THAT(AreaOf(Quads()[3]), IsRect(10, 10, 100, 50));
  EXPECT_THAT(Quads()[3].uvs[2], IsNear(Vec2(0.5f, 0.75f), 1e-5f));

  // Two borders of 10 do not fit in a width of 10, so the corners shrink by half in both
  // directions, to 5 x 5.
  bar.rect.size = {10, 60};
  EXPECT_THAT(AreaOf(Quads()[0]), IsRect(0, 0, 5, 5));
}

TEST_F(UiDrawingTest, AnIconKeepsItsShapeAndFillsClockwiseFromTheTop) {
  auto& icon = Box(top, {0, 0}, {200, 100}).Add<Image>(SpriteOf({32, 32}));
  icon.keepsAspect = true;
  EXPECT_THAT(AreaOf(Quads().at(0)), IsRect(50, 0, 150, 100));

  icon.fill = Image::Fill::Radial;
  // A quarter turn runs from the middle of the top edge, (100, 100), to the middle of the right
  // edge, (150, 50).
  icon.fillAmount = 0.25f;
  EXPECT_THAT(Quads().front().corners[1], IsNear(Vec2(100, 100), 0.01f));
  EXPECT_THAT(Quads().back().corners[2], IsNear(Vec2(150, 50), 0.01f));
  icon.fillAmount = 0;
  EXPECT_TRUE(Quads().empty());
}

}  // namespace
}  // namespace quillory
