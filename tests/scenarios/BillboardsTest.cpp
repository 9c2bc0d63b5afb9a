#include "core/hints/Hint.h"
#include "core/hints/HintCanvas.h"
#include "core/panels/UICanvases.h"
#include "core/prefs/PrefsManager.h"
#include "engine/render/Camera.h"
#include "engine/text/Label.h"
#include "services/AppSettings.h"
#include "support/GameTest.h"
#include "support/Reported.h"

namespace quillory {
namespace {

/// A testing build that switches the billboards on, for a player whose cell has grown to `expansion`.
class BillboardsTest : public GameTest {
 public:
  ~BillboardsTest() override { AppSettings::ForgetOverride(); }

  void Begin(int expansion) {
    AppSettings::Override("testing.json", R"({"billboards": {"isTestingBuild": true, "testingState": 1}})");
    PreparePreferences(
        [expansion](Preferences& prefs) { prefs.SetInt(PrefsManager::currentExpansionNum.key, expansion); });
    Game();
    Frames(2);
  }
};

TEST_F(BillboardsTest, InANormalBuildTheBillboardsStayHidden) {
  PreparePreferences([](Preferences& prefs) { prefs.SetInt(PrefsManager::currentExpansionNum.key, 4); });
  Game();
  Frames(2);
  EXPECT_FALSE(Named("BillboardPlacements").IsActive());
  EXPECT_EQ(PrefsManager::isHoardyActive, 0);
}

TEST_F(BillboardsTest, HousePostersHangOnTheRailingsOfTheCorridor) {
  Begin(4);
  PlaceAt({0, 0, -1.5f}, 180, -14);
  Wait(1.5);
  Screenshot("billboards-from-the-cell");
  PlaceAt({-10, 0, -3}, 90, -10);
  Wait(1.5);
  Screenshot("billboards-along-the-corridor");
}

TEST_F(BillboardsTest, ATapOnAPosterTellsWhereToFindWhatItAdvertisesButALookDragDoesNot) {
  Begin(2);
  PlaceAt({0, 0, -1.5f}, 180, -14);
  Wait(0.5);
  const auto clicks = [] {
    int count = 0;
    for (const std::string& report : ReportsTo("custom")) count += report.ends_with("Status=Clicked");
    return count;
  };
  const auto pressOnThePoster = [&](float moved) {
    const Vec3 onScreen = Player().playerCam->WorldToScreen(Named("corridor_south_0").transform.Position());
    const Vec2 at(onScreen.x, onScreen.y);
    FingerDown(7, at);
    Frames(2);
    FingerMove(7, at + Vec2(moved, 0));
    Frames(2);
    FingerUp(7);
    Frames(2);
  };

  pressOnThePoster(6);
  EXPECT_EQ(clicks(), 0);
  pressOnThePoster(3);
  EXPECT_EQ(clicks(), 2);  // The placement's and the ad's.
  EXPECT_EQ(Game().UICanvases->hintCanvas->regularHint->hintText->Text(), "The merchant sells bigger cells.");
  Wait(0.5);
  Screenshot("billboard-tapped");
}

}  // namespace
}  // namespace quillory
