/*
 * Checks the advertising boards of the corridor: when they hang, what they report and earn, and
 * how they answer a tap. Most tests go through Begin(), which puts the settings and the
 * preferences in place before the first call of Game(), since the running game is to find them
 * there. A test then stands the player somewhere, lets time pass, and reads the outcome from the
 * scene, the saved preferences and the recorded reports.
 */
#include <fmt/format.h>

#include "core/hints/Hint.h"
#include "core/hints/HintCanvas.h"
#include "core/panels/UICanvases.h"
#include "core/prefs/PrefsManager.h"
#include "engine/render/Camera.h"
#include "engine/text/Label.h"
#include "prison/guard/GuardManager.h"
#include "prison/merchant/MerchantInteractable.h"
#include "services/AppSettings.h"
#include "support/GameTest.h"
#include "support/LunchServed.h"
#include "support/Reported.h"

namespace quillory {
namespace {

/// A testing build that switches the billboards on, for a player whose cell has grown to `expansion`.
class BillboardsTest : public GameTest {
 public:
  // The override is global, not part of the fixture. Dropping it here covers a test that ends
  // early too; otherwise the normal-build test could meet the settings of another one.
  ~BillboardsTest() override { AppSettings::ForgetOverride(); }

  /// `service` is more of the settings' "billboards" section.
  void Begin(int expansion, const std::function<void(Preferences&)>& prepare = {}, std::string_view service = {}) {
    // Doubled braces are literal ones to fmt, and the lone pair takes `service`. Empty, it gives
    // "testingState": 1 and the closing braces; otherwise a comma is put before it, so callers
    // pass their keys without a leading one.
    AppSettings::Override("testing.json",
                          fmt::format(R"({{"billboards": {{"isTestingBuild": true, "testingState": 1{}}}}})",
                                      service.empty() ? "" : fmt::format(", {}", service)));
    PreparePreferences([&](Preferences& prefs) {
      prefs.SetInt(PrefsManager::currentExpansionNum.key, expansion);
      // Runs last, so it can also replace the expansion set above. An empty function must not be
      // called: it would throw.
      if (prepare) prepare(prefs);
    });
    Game();
    Frames(2);
  }
};

TEST_F(BillboardsTest, InANormalBuildTheBillboardsStayHidden) {
  // The same expansion as in the corridor test below but no settings override, so the missing
  // switch is what keeps the boards hidden.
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
  PlaceAt({3.6f, 0, -1.2f}, 180);
  LookAt(Named("corridor_south_4.8").transform.Position());
  Wait(0.5);
  Screenshot("billboard-over-the-stall");
}

// Matches any part of a report, so a shorter `part` also counts what a longer one finds.
int CustomReports(std::string_view part) {
  return static_cast<int>(std::ranges::count_if(
      ReportsTo("custom"), [&](const std::string& report) { return report.find(part) != std::string::npos; }));
}

TEST_F(BillboardsTest, APosterInSightForASecondIsAnImpressionThatEarnsItsRevenue) {
  Begin(2);
  PlaceAt({0, 0, -1.5f}, 180, -14);
  // Twice the second that an impression takes, so one counted anew every second would show up as
  // two.
  Wait(2);
  EXPECT_EQ(CustomReports("name=AdImpression AdPlacement=corridor_south_0 AdType=Poster"), 1);
  EXPECT_EQ(CustomReports("name=AdImpression"), 1) << "the boards out of sight earn nothing";
  EXPECT_FLOAT_EQ(PrefsManager::adRevenue, 0.0004f);
  EXPECT_THAT(DesignEvents(), testing::Contains("Hoardy_Ad_Impression"));
}

// The first row spells out the tuple type, and the other rows take theirs from it.
TEST_F(BillboardsTest, PostersThatFailLeaveTheFramesGreyAndLatePostersComeLate) {
  for (const auto& [fill, postersAtOnce, postersLater] :
       {std::tuple{"fails", 0, 0}, {"delays", 0, 2}, {"fills", 2, 2}}) {
    SCOPED_TRACE(fill);
    Begin(2, {}, fmt::format(R"("fill": "{}", "delaySeconds": 1)", fill));
    const auto posters = [&] {
      int count = 0;
      for (const SceneObject* board : Named("Expansion2").Children())
        count += board->FindChild("HousePoster") != nullptr;
      return count;
    };
    EXPECT_EQ(posters(), postersAtOnce);
    // One report speaks for the whole batch: two posters hung still make one, not two.
    const auto adsLoaded = [] {
      return std::ranges::count_if(ReportsTo("custom"), [](const std::string& report) {
        return report.find("all_placements") != std::string::npos && report.ends_with("Status=Loaded");
      });
    };
    EXPECT_EQ(adsLoaded(), postersAtOnce ? 1 : 0);
    // Outlasts the delay of one second. For "fills" it also shows that nothing is loaded or
    // reported a second time.
    Wait(1.5);
    EXPECT_EQ(posters(), postersLater);
    EXPECT_EQ(adsLoaded(), postersLater ? 1 : 0);
    // Without this the next round would count this round's reports as well: "fills" would find two
    // loads where it expects one.
    ForgetReports();
    Stop();
    AppSettings::ForgetOverride();
  }
}

TEST_F(BillboardsTest, TheGroupOfACellExpansionHangsAsSoonAsTheMerchantSellsIt) {
  Begin(3, [](Preferences& prefs) {
    ServeLunch(prefs);
    prefs.SetFloat(PrefsManager::playerCash.key, 5000);
  });
  Game().GuardManager->isGuardOffDebug = true;
  // The state before the purchase, so that the change below can be put down to the merchant.
  EXPECT_TRUE(Named("Expansion3").IsActive());
  EXPECT_FALSE(Named("Expansion4").IsActive());

  WalkTo(Named("CustomerSpot").transform.Position());
  LookAt(The<MerchantInteractable>("Merchant"));
  Wait(0.5);
  TapAction();
  Wait(0.3);
  Press("MerchantPanel/Buy");
  EXPECT_EQ(PrefsManager::currentExpansionNum, 4);
  EXPECT_TRUE(Named("Expansion4").IsActive());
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
    // Worked out afresh for each press, because the drag before may have turned the view and moved
    // the poster on the screen.
    const Vec3 onScreen = Player().playerCam->WorldToScreen(Named("corridor_south_0").transform.Position());
    const Vec2 at(onScreen.x, onScreen.y);
    FingerDown(7, at);
    Frames(2);
    FingerMove(7, at + Vec2(moved, 0));
    Frames(2);
    FingerUp(7);
    Frames(2);
  };

  // A move of 6 is a drag and one of 3 still a tap, so the limit lies between them. The drag goes
  // first and must leave the count at zero, which makes the two clicks below the tap's alone.
  pressOnThePoster(6);
  EXPECT_EQ(clicks(), 0);
  pressOnThePoster(3);
  EXPECT_EQ(clicks(), 2);  // The placement's and the ad's.
  EXPECT_EQ(Game().UICanvases->hintCanvas->regularHint->hintText->Text(),
            "Lay your finds on the sale table for the guard.");
  Wait(0.5);
  Screenshot("billboard-tapped");
}

}  // namespace
}  // namespace quillory
