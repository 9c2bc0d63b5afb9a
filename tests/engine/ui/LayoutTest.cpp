/*
 * Works out screen rectangles for anchored, transformed and automatically laid out elements and
 * compares them with figures that can be checked by hand. Rectangles are asked for straight after
 * a change, with no frame run in between, so layout has to be up to date whenever it is read.
 * Coordinates start at the bottom left, which is why the first line of a column has the highest y.
 */
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiTest.h"

namespace quillory {
namespace {

using LayoutTest = UiTest;

/// Wraps like text, in lines 20 high.
class Words : public Graphic {
 public:
  explicit Words(float lineLength) : length(lineLength) {}
  void Paint(const Rect&, float, std::vector<UiQuad>&) const override {}
  Vec2 PreferredSize(float limit) const override {
    // At least one line is counted, so empty text keeps its height: 600 in a limit of 250 gives 3
    // lines, 60 high.
    return {std::min(length, limit), 20 * std::max(1.f, std::ceil(length / limit))};
  }

  float length;
};

TEST_F(LayoutTest, AnchorsFollowTheScreensShapeAndSafeArea) {
  UiRect& corner = UiRect::Of(top.AddChild("Corner")).At(Anchor::kTopRight, {-20, -10}, {100, 50});
  UiRect& sheet = UiRect::Of(top.AddChild("Sheet")).Stretch({10, 20, 30, 40});
  UiRect& backdrop = UiRect::Of(top.AddChild("Backdrop")).CoverScreen();
  EXPECT_THAT(corner.ScreenRect(), IsRect(1160, 660, 1260, 710));
  EXPECT_THAT(sheet.ScreenRect(), IsRect(10, 20, 1250, 680));

  // Twice the height doubles each canvas unit, and the safe area runs from 100 to 3300 across. The
  // corner's right edge is therefore 3300 - 2 * 20 = 3260, while the backdrop ignores the safe
  // area.
  Screen::Current() = {{3360, 1440}, {100, 0, 60, 0}};
  EXPECT_THAT(corner.ScreenRect(), IsRect(3060, 1320, 3260, 1420));
  EXPECT_THAT(sheet.ScreenRect(), IsRect(120, 40, 3240, 1360));
  EXPECT_THAT(backdrop.ScreenRect(), IsRect(0, 0, 3360, 1440));
}

TEST_F(LayoutTest, TheTransformMovesScalesAndTurnsAboutThePivot) {
  SceneObject& panel = Box(top, {100, 100}, {200, 100});
  SceneObject& child = Box(panel, {0, 0}, {20, 20});
  // Doubled about its middle, (200, 150), the panel spans 0 to 400 by 50 to 250, so the child in
  // its corner starts at (0, 50).
  panel.transform.SetLocalScale(2);
  EXPECT_THAT(RectOf(child), IsRect(0, 50, 40, 90));

  UiRect::Of(child).MoveToScreen({500, 400});
  EXPECT_THAT(RectOf(child), IsRect(480, 380, 520, 420));

  UiRect::Of(panel).Pivot(Anchor::kBottomLeft);
  panel.transform.SetLocalScale(1);
  // A quarter turn anticlockwise about the bottom left corner, placed at x = 300, makes the panel
  // extend 100 to the left and 200 up.
  panel.transform.SetLocalRotation(Euler(0, 0, 90));
  panel.transform.SetLocalPosition({300, 0, 0});
  EXPECT_THAT(RectOf(panel), IsRect(200, 0, 300, 200));
}

TEST_F(LayoutTest, ARowSharesWhatIsLeftAndHiddenChildrenTakeNoRoom) {
  SceneObject& row = Box(top, {0, 0}, {400, 100}).Add<Row>(10, 20).object;
  SceneObject& icon = Box(row, {}, {60, 40});
  SceneObject& first = Box(row, {}, {kFill, kFill});
  SceneObject& second = Box(row, {}, {kFill, 20});
  SceneObject& badge = UiRect::Of(Box(row, {1, 1}, {5, 5})).IgnoreLayout().object;
  // Of 400, the padding takes 40, the icon 60 and two gaps 20. The remaining 280 is shared as 140
  // for each filling child.
  EXPECT_THAT(RectOf(icon), IsRect(20, 30, 80, 70));
  EXPECT_THAT(RectOf(first), IsRect(90, 20, 230, 80));
  EXPECT_THAT(RectOf(second), IsRect(240, 40, 380, 60));
  EXPECT_THAT(RectOf(badge), IsRect(1, 1, 6, 6));

  // With one child gone its gap goes too, leaving 360 - 60 - 10 = 290 for the second.
  first.SetActive(false);
  EXPECT_THAT(RectOf(second), IsRect(90, 40, 380, 60));
}

TEST_F(LayoutTest, ABackingFitsItsTextAndWrapsItAtItsLimit) {
  SceneObject& backing = Box(top, {0, 0}, {kFit, kFit}).Add<Row>(10, 5).rect.Limit({}, {300, kInfinity}).object;
  auto& words = backing.AddChild("Words").Add<Words>(100);
  Box(backing, {}, {30, 30});
  EXPECT_THAT(RectOf(backing), IsRect(0, 0, 150, 40));

  // At the limit of 300, the padding takes 10, the gap 10 and the box 30, so 250 is left for the
  // words. They wrap to 3 lines, and 60 plus the padding makes 70.
  words.length = 600;
  EXPECT_THAT(RectOf(backing), IsRect(0, 0, 300, 70));
  EXPECT_THAT(RectOf(words.object), IsRect(5, 5, 255, 65));
}

TEST_F(LayoutTest, NestedColumnsThatFitGiveEachLineItsOwnHeightFromTheTop) {
  SceneObject& outer = Box(top, {0, 0}, {100, kFit}).Add<Column>().object;
  SceneObject& inner = outer.AddChild("Inner").Add<Column>(10).object;
  SceneObject& longer = inner.AddChild("Long").Add<Words>(250).object;
  SceneObject& shorter = inner.AddChild("Short").Add<Words>(50).object;
  // The long line wraps to 3 lines at width 100 and is 60 high. With the gap of 10 and the short
  // line's 20 the column is 90 high.
  EXPECT_THAT(RectOf(longer), IsRect(0, 30, 100, 90));
  EXPECT_THAT(RectOf(shorter), IsRect(0, 0, 100, 20));
}

TEST_F(LayoutTest, AGridWrapsAtItsWidthAndGrowsToFit) {
  // Three cells and two gaps fill the 320 exactly, so the fourth cell starts a second row.
  SceneObject& grid = Box(top, {0, 0}, {320, kFit}).Add<Grid>(Vec2(100, 50), 10).object;
  EXPECT_THAT(RectOf(grid), IsRect(0, 0, 320, 0));
  for (int i = 0; i < 4; ++i) UiRect::Of(grid.AddChild("Cell"));
  EXPECT_THAT(RectOf(*grid.Children()[2]), IsRect(220, 60, 320, 110));
  EXPECT_THAT(RectOf(*grid.Children()[3]), IsRect(0, 0, 100, 50));
}

}  // namespace
}  // namespace quillory
