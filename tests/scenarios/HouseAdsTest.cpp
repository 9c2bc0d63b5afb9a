/*
 * Runs the game with its ad services and checks the banner, the full-screen ads and the debug
 * panels as a player meets them. The fixture adds the services to the first scene, and a test
 * waits with UntilReady before it shows a full-screen ad. Two helpers collect the rectangles of
 * showing controls and texts and return the paths that overlap the banner or the floating money
 * changes, so an empty list means a clear layout. Waiting goes on while an ad has the game paused,
 * but game time does not.
 */
#include <fmt/format.h>

#include "core/hints/HintCanvas.h"
#include "core/panels/UICanvases.h"
#include "core/prefs/PrefsManager.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Placement.h"
#include "prison/clock/DayManager.h"
#include "prison/guard/GuardTimerUICanvas.h"
#include "prison/lunch/LunchTimerUICanvas.h"
#include "scenes/Services.h"
#include "scenes/providers/HouseAdScreen.h"
#include "scenes/providers/HouseBanner.h"
#include "services/ads/AdBreaksController.h"
#include "services/ads/AdsDebugger.h"
#include "services/ads/AdsManager.h"
#include "services/ads/BannerDebugger.h"
#include "services/providers/Providers.h"
#include "services/rewards/Data_Orl.h"
#include "support/GameTest.h"

namespace quillory {
namespace {

using testing::IsEmpty;

/// The game as it starts from its first scene, with the ads.
class HouseAdsTest : public GameTest {
 protected:
  HouseAdsTest() {
    // The capture takes a copy of the present build function before the assignment replaces it.
    // Looking it up inside the lambda would find the lambda itself and recurse without end. The
    // services are built first, so they are there when the scene's own objects are.
    setup.scenes.at(setup.firstScene).build = [build = setup.scenes.at(setup.firstScene).build](SceneObject& root) {
      BuildServices(root);
      build(root);
    };
  }

  // TheApp() comes first because the instance is only there once the app has been started.
  AdsManager& Ads() {
    TheApp();
    return *AdsManager::Instance;
  }
  // Looked up in the current scene at each call, so no reference is held over a change of scene.
  HouseAdScreen& Screen() { return *Scene::Current().FindFirst<HouseAdScreen>(); }

  // Loading takes time, so showing an ad without this wait could find none ready. A timeout is
  // recorded as a failure, but the calling test goes on.
  void UntilReady(MediationFormat format, const std::string& unit) {
    ASSERT_TRUE(WaitUntil([&] { return Providers::Current().mediationAds->IsReady(format, unit); }, 10));
  }
};

/// What of the HUD that a finger or an eye needs lies under the banner.
std::vector<std::string> CoveredByBanner(const HouseBanner& banner) {
  // Stays empty unless the strip is met among the showing objects, which tells a hidden banner
  // from one that covers nothing.
  std::optional<Rect> strip;
  std::vector<std::pair<std::string, Rect>> needed;
  for (const Canvas* canvas : Canvas::Showing()) {
    VisitShowing(*canvas, [&](SceneObject& object, const Placement& placement) {
      // Comes before the next test, which skips everything within the banner, the strip included.
      // Without that skip the banner would be reported as covering its own texts.
      if (&object == banner.strip.Get()) strip = placement.CanvasBounds();
      if (object.IsWithin(banner.object)) return;
      const auto* label = object.Find<Label>();
      if (object.Find<Button>() || object.Find<Joystick>() || (label && !label->Text().empty()))
        needed.emplace_back(object.Path(), placement.CanvasBounds());
    });
  }
  std::vector<std::string> covered;
  // A missing strip returns an entry, so that a caller expecting an empty list fails instead of
  // passing with no banner to compare.
  if (!strip) return {"no banner shows"};
  for (const auto& [path, bounds] : needed) {
    if (!bounds.Intersection(*strip).IsEmpty()) covered.push_back(path);
  }
  return covered;
}

/// What of the HUD that a finger or an eye needs touches a showing change of the money, as it floats under its figure.
/// The money's own unseen touch areas, which reach down from the pills, do not count.
std::vector<std::string> TouchingTheMoneyChanges() {
  std::vector<std::pair<const SceneObject*, Rect>> changes;
  std::vector<std::pair<std::string, Rect>> needed;
  for (const Canvas* canvas : Canvas::Showing()) {
    VisitShowing(*canvas, [&](SceneObject& object, const Placement& placement) {
      const auto* label = object.Find<Label>();
      if (object.name == "Change") {
        // The parent is kept with the bounds, as it is the pill that the change belongs to. A
        // change with no text is not showing and is left out.
        if (label && !label->Text().empty()) changes.emplace_back(object.Parent(), placement.CanvasBounds());
      } else if ((object.Find<Button>() && object.name != "More") || (label && !label->Text().empty())) {
        needed.emplace_back(object.Path(), placement.CanvasBounds());
      }
    });
  }
  std::vector<std::string> touching;
  // Both the currency and the cash must show a change. With fewer, the comparison below would pass
  // without having looked at them.
  if (changes.size() != 2) return {"the changes do not show"};
  for (const auto& [pill, change] : changes) {
    for (const auto& [path, bounds] : needed) {
      // Skips whatever lies under the change's own pill, such as the figure it floats beneath. The
      // other pill's parts are still compared.
      if (path.starts_with(pill->Path())) continue;
      if (!bounds.Intersection(change).IsEmpty()) touching.push_back(pill->name + " and " + path);
    }
  }
  return touching;
}

TEST_F(HouseAdsTest, TheBannerInTheTopRightCornerCoversNoControlOrTextOfTheHudOnAnyScreenShape) {
  Wait(0.1);
  const UICanvases& hud = *Game().UICanvases;
  // The panels and texts are forced on, since the banner has to clear the HUD at its fullest and
  // not just what happens to show at the start.
  hud.guardTimerUICanvas->guardTimerPanel->SetActive(true);
  hud.guardTimerUICanvas->guardReturnTimeText->SetText("12:59");
  hud.lunchTimerUICanvas->lunchTimerPanel->SetActive(true);
  hud.lunchTimerUICanvas->lunchTimerText->SetText("00:41");
  hud.hintCanvas->ShowTopHint("Leave your cell to get the lunch!", false, false);
  Ads().ShowBanner();
  const HouseBanner& banner = *Scene::Current().FindFirst<HouseBanner>();
  ASSERT_TRUE(WaitUntil([&] { return banner.strip->IsActive(); }, 5));
  Wait(1);
  for (const int width : {960, 1280, 1680}) {
    SetScreenSize({width, 720});
    Frames();
    Screenshot(fmt::format("banner-hud-{}", width));
    EXPECT_THAT(CoveredByBanner(banner), IsEmpty()) << width;
  }

  // What is earned floats under the money, and the countdowns and the consumables make room for it.
  for (const int width : {960, 1280, 1680}) {
    SetScreenSize({width, 720});
    // Both sums are raised again for each width, because a change shows only for a while. The wait
    // of 0.8 seconds looks at it while it floats.
    PrefsManager::currency = PrefsManager::currency + 120;
    PrefsManager::playerCash = PrefsManager::playerCash + 25;
    Wait(0.8);
    if (width == 960) Screenshot("banner-money-change");
    EXPECT_THAT(TouchingTheMoneyChanges(), IsEmpty()) << width;
    EXPECT_THAT(CoveredByBanner(banner), IsEmpty()) << width;
  }
}

TEST_F(HouseAdsTest, AnInterstitialPausesTheGameClosesAfterTwoSecondsAndOnlyTheNextReturnShowsAnAppOpenAd) {
  UntilReady(MediationFormat::Interstitial, Ads().InterstitialAdUnitId);
  ASSERT_TRUE(Ads().ShowInterstitial());
  ASSERT_TRUE(TheApp().IsPaused());
  // Taken after the ad has paused the game, so it can be compared exactly when the ad closes.
  const float gameTime = Time::Now();
  Wait(1.2);
  EXPECT_FALSE(Screen().closeButton->object.IsActive());
  Screenshot("house-interstitial");
  // Together with the 1.2 seconds above this makes 2.1, just past the two seconds after which the
  // close button appears.
  Wait(0.9);
  // Named as every other close button is, for whoever looks for it.
  Press(*Screen().screen->FindChild("Close")->Find<Button>());
  EXPECT_FALSE(TheApp().IsPaused());
  EXPECT_EQ(Time::Now(), gameTime) << "no game time passes while the ad shows";
  Wait(3);
  EXPECT_FALSE(Screen().IsShowing()) << "the return from the game's own ad shows no app-open ad";

  // Pausing and resuming from outside stands for leaving the app and coming back, which is what
  // calls up an app-open ad.
  TheApp().SetPaused(true);
  Frames();
  TheApp().SetPaused(false);
  ASSERT_TRUE(WaitUntil([&] { return Screen().IsShowing(); }, 1));
  EXPECT_EQ(Screen().headline->Text(), "Welcome back, digger");
  Wait(2.1);
  Screenshot("house-app-open");
  Press(*Screen().closeButton);
  // Closing the app-open ad resumes the game as well. If that counted as another return, ads would
  // follow one another endlessly.
  Wait(3);
  EXPECT_FALSE(Screen().IsShowing()) << "an app-open ad calls up no other";
}

TEST_F(HouseAdsTest, ARewardedAdCountsDownFiveSecondsAndPaysOnlyWhenWatchedToTheEnd) {
  UntilReady(MediationFormat::Rewarded, Ads().RewardedAdUnitId);
  Data_Orl::RewardAdType = RewardedAdType::Cash;
  Ads().ShowRewardedAd();
  ASSERT_TRUE(Screen().IsShowing());
  Wait(2);
  // Two of the five seconds have passed, so three remain.
  EXPECT_EQ(Screen().rewardText->Text(), "Reward in 3");
  Screenshot("house-rewarded-countdown");
  // Closed early, so the reward flag must still be down. This also makes sure that the flag seen
  // at the end comes from the second ad.
  Press(*Screen().closeButton);
  Frames(2);
  EXPECT_FALSE(Data_Orl::GiveReward.Get());

  // The first ad has been used up, so another has to be loaded before the next can show.
  UntilReady(MediationFormat::Rewarded, Ads().RewardedAdUnitId);
  Ads().ShowRewardedAd();
  Wait(5.05);
  EXPECT_EQ(Screen().rewardText->Text(), "Reward earned!");
  Screenshot("house-rewarded-earned");
  Press(*Screen().closeButton);
  EXPECT_TRUE(Data_Orl::GiveReward.Get());
}

TEST_F(HouseAdsTest, AnAdBreakCountsDownOverThePlayAndThenShowsItsAd) {
  UntilReady(MediationFormat::Interstitial, Ads().InterstitialAdUnitId);
  // Lowered so that the break comes within the test's six seconds of waiting.
  AdsManager::adShowTimerThreshold = 4;
  Ads().TriggerAdBreakAds();
  const AdBreaksController& breaks = *Ads().adBreaksController;
  ASSERT_TRUE(WaitUntil([&] { return breaks.showingAdPanel->IsActive(); }, 6));
  Wait(0.1);
  Screenshot("ad-break-countdown");
  EXPECT_EQ(breaks.countdownText->Text(), "Ad in 3");
  ASSERT_TRUE(WaitUntil([&] { return Screen().IsShowing(); }, 4));
  Wait(2.1);
  Press(*Screen().closeButton);
  EXPECT_FALSE(breaks.showingAdPanel->IsActive());
}

TEST_F(HouseAdsTest, GoingToSleepShowsAnAdAfterWhichTheNightPassesIntoAMorningWithTheBanner) {
  PreparePreferences([](Preferences& store) {
    KnowsTheGame(store);
    store.SetInt("currentDay", 3);
    store.SetFloat("timeOfDay", 22.5f);
  });
  UntilReady(MediationFormat::Interstitial, Ads().InterstitialAdUnitId);
  const UICanvases& hud = *Game().UICanvases;
  // It is day 3 at 22.5, so the sleep leads into day 4. The ad shows at once, and the night passes
  // after it is closed.
  Game().DayManager->OnSleepPressed();
  ASSERT_TRUE(Screen().IsShowing());
  ASSERT_TRUE(TheApp().IsPaused());
  Wait(2.1);
  Press(*Screen().closeButton);
  // Hidden by hand, so that a strip found active in the morning must have been shown again by the
  // new day.
  Ads().HideBanner();
  ASSERT_TRUE(WaitUntil([&] { return !hud.fadeCanvas->IsActive(); }, 15));
  EXPECT_EQ(PrefsManager::currentDay, 4);
  EXPECT_TRUE(Scene::Current().FindFirst<HouseBanner>()->strip->IsActive()) << "the morning shows the banner again";
  EXPECT_FALSE(Screen().IsShowing());
}

TEST_F(HouseAdsTest, TheDebugPanelsShowTheBannerAndTheAdBreakTimer) {
  Ads().TriggerAdBreakAds();
  Wait(2);
  Ads().bannerDebugger->SetDebugCanvas(true);
  Ads().bannerDebugger->Refresh(false, Ads());
  Ads().adsDebugger->SetDebugCanvas(true);
  Wait(0.5);
  Screenshot("ads-debug");
  EXPECT_EQ(Ads().bannerDebugger->widthText->Text(), "Width: Adaptive");
  // This test leaves the threshold as it is, unlike the ad break test, which lowers it to 4.
  EXPECT_EQ(Ads().adsDebugger->thresholdText->Text(), "120");
}

}  // namespace
}  // namespace quillory
