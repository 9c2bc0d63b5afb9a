/*
 * Plays through the timing of interstitial breaks against a scripted mediation, whose ready set
 * decides which ads can be had. A break falls due after adShowTimerThreshold seconds of play, may
 * count down first, and then shows its ad or reports a failure. Closes, rewards, failures and
 * direct requests restart that timer or change its threshold, so most tests measure the play time
 * up to the next interstitial. The thresholds and switches are app-wide values, set after the
 * start.
 */
#include "engine/text/Label.h"
#include "services/ads/CheckOutsAdCaller.h"
#include "services/ads/ScriptedAds.h"
#include "services/config/RemoteConfigManager.h"
#include "support/Reported.h"

namespace quillory {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class AdBreaksTest : public AdsTest {
 protected:
  /// Breaks every ten seconds, with an interstitial always ready.
  void StartBreaks(int countdownSeconds) {
    Start();
    AdsManager::adShowTimerThreshold = 10;
    Breaks().originalThreshold = Breaks().currentThreshold = 10;
    // Both are set so that the first countdown already has this length. With 0 the ad comes as
    // soon as the interval is over.
    Breaks().InstShowSeconds = Breaks().counterTime = countdownSeconds;
    mediation->ready = {MediationFormat::Interstitial};
    Ads().TriggerAdBreakAds();
  }
  /// Seconds of play until the next interstitial shows.
  float UntilShown() {
    // Measured on the game clock, which stands still at time scale 0, so a stopped stretch adds
    // nothing to the result.
    const float from = Time::Now();
    const int before = Shown(MediationFormat::Interstitial);
    EXPECT_TRUE(WaitUntil([&] { return Shown(MediationFormat::Interstitial) > before; }, 200));
    // Filled again so that the next break finds an ad too.
    mediation->ready = {MediationFormat::Interstitial};
    return Time::Now() - from;
  }
};

TEST_F(AdBreaksTest, TheCountdownShowsFiveToOneASecondApartAndThenTheAdOrTheAdAtOnceFromZero) {
  StartBreaks(5);
  std::vector<std::string> texts;
  const int before = Shown(MediationFormat::Interstitial);
  ASSERT_TRUE(WaitUntil(
      [&] {
        const std::string& text = Breaks().countdownText->Text();
        // Looked at every frame, but a text is noted only when it differs from the last one, so
        // each second of the countdown gives one entry.
        if (Breaks().showingAdPanel->IsActive() && (texts.empty() || texts.back() != text)) texts.push_back(text);
        return Shown(MediationFormat::Interstitial) > before;
      },
      30));
  EXPECT_THAT(texts, ElementsAre("Ad in 5", "Ad in 4", "Ad in 3", "Ad in 2", "Ad in 1"));
  // The countdown comes on top of the interval: 10 seconds of timer and 5 of countdown.
  EXPECT_NEAR(Time::Now(), 15, 0.1);
  EXPECT_FALSE(Breaks().showingAdPanel->IsActive());
  EXPECT_THAT(DesignEvents(), Contains("AdBreak_Interstitial_Show"));

  Breaks().InstShowSeconds = 0;
  mediation->ready = {MediationFormat::Interstitial};
  mediation->OnAdHidden.Raise(MediationFormat::Interstitial, "unit");  // The close restarts the timer.
  Breaks().counterTime = 0;
  EXPECT_NEAR(UntilShown(), 10, 0.05);
}

TEST_F(AdBreaksTest, APanelThatStopsTimeStopsTheTimerAndTheCountdown) {
  StartBreaks(3);
  Wait(5);
  Time::SetScale(0);
  Wait(30);
  // The 30 seconds waited at scale 0 are not counted; only the 5 before them are.
  EXPECT_NEAR(Breaks().timeSinceLastAd, 5, 0.05);
  Time::SetScale(1);
  Wait(6);  // Into the countdown.
  ASSERT_TRUE(Breaks().showingAdPanel->IsActive());
  const std::string text = Breaks().countdownText->Text();
  Time::SetScale(0);
  Wait(10);
  EXPECT_EQ(Breaks().countdownText->Text(), text);
  EXPECT_EQ(Shown(MediationFormat::Interstitial), 0);
  Time::SetScale(1);
  // 5 + 6 = 11 seconds have been played, one of them in the countdown, so about 2 of its 3 are
  // left. A countdown begun anew would take the full 3.
  EXPECT_LT(UntilShown(), 3);
}

TEST_F(AdBreaksTest, ARewardedAdLongAfterTheLastBreakShortensTheIntervalAndOneSoonAfterKeepsItNormal) {
  StartBreaks(0);
  RemoteConfigManager::isResetAdTimerOnReward = true;
  AdsManager::adShowTimerAfterRewThreshold = 4;
  const struct {
    float playedBefore;
    // The reward comes this long after the last break: 6 and 5 seconds bring the short interval of
    // 4, while 2 seconds leave it at 10. The middle case also shows that the short interval does
    // not stick.
    float interval;
  } cases[] = {{6, 4}, {2, 10}, {5, 4}};
  for (const auto& [playedBefore, interval] : cases) {
    Wait(playedBefore);
    mediation->ready = {MediationFormat::Rewarded, MediationFormat::Interstitial};
    Ads().ShowRewardedAd();
    mediation->OnAdReceivedReward.Raise("unit");
    EXPECT_EQ(AdsManager::adShowTimerThreshold.Get(), interval) << playedBefore;
    mediation->ready = {MediationFormat::Interstitial};
    // The interval runs from the reward, not from the last break: in the second case the ad takes
    // 10 more seconds, not the remaining 8.
    EXPECT_NEAR(UntilShown(), interval, 0.05) << playedBefore;
    mediation->OnAdHidden.Raise(MediationFormat::Interstitial, "unit");
  }
}

TEST_F(AdBreaksTest, ADirectBreakWithItsSwitchOffDoesNothingNotEvenRestartTheTimer) {
  StartBreaks(3);
  const struct {
    // A reference to the app-wide switch itself, so assigning to it in the loop turns the real one
    // off and on.
    AppWide<bool>& isOn;
    void (AdBreaksController::*ask)();
    std::string designEvent;
  } breaks[] = {
      {AdsManager::showTutAd, &AdBreaksController::ShowDirectAd_ResetTimer, "DirectAfterTut_Interstitial_Show"},
      {AdsManager::showSleepAd, &AdBreaksController::ShowDirectSleepAd_ResetTimer, "Sleep_Interstitial_Show"},
      {AdsManager::showNegotiateAd, &AdBreaksController::ShowDirectNegotiateAd_ResetTimer,
       "Negotiate_Interstitial_Show"},
  };
  for (const auto& [isOn, ask, designEvent] : breaks) {
    // Moves the clock away from the last restart; otherwise a timer wrongly restarted by the
    // switched-off call would have the same lastAdTime and go unnoticed.
    Wait(2);
    isOn = false;
    const float lastAdTime = Breaks().lastAdTime;
    (Breaks().*ask)();
    EXPECT_EQ(Breaks().lastAdTime, lastAdTime) << designEvent;
    EXPECT_EQ(Shown(MediationFormat::Interstitial), 0) << designEvent;
    EXPECT_THAT(DesignEvents(), Not(Contains(designEvent)));

    isOn = true;
    (Breaks().*ask)();
    EXPECT_EQ(Breaks().lastAdTime, Time::Now()) << designEvent;
    EXPECT_THAT(DesignEvents(), Contains(designEvent));
    // The next round expects a count of zero again while its switch is off.
    mediation->shown.clear();
    mediation->ready = {MediationFormat::Interstitial};
  }
}

TEST_F(AdBreaksTest, ABreakAtWhichOnlyTheSecondNetworkHadAnInterstitialReportsNoShowAndKeepsTheNormalInterval) {
  StartBreaks(0);
  mediation->ready.clear();
  second->Fill(SecondAdKind::Interstitial);
  // Without this ad the break would be one with no ad at all, which shortens the interval as the
  // next test shows.
  ASSERT_TRUE(Second().IsInterstitialAvailable());
  Wait(10.1);
  EXPECT_EQ(Shown(MediationFormat::Interstitial), 0);
  EXPECT_THAT(DesignEvents(), Not(Contains("AdBreak_Interstitial_Show")));
  EXPECT_THAT(DesignEvents(), Contains("Prime_Interstitial_Failed"));
  EXPECT_EQ(AdsManager::adShowTimerThreshold.Get(), 10);
}

TEST_F(AdBreaksTest, ABreakWithoutAnyAdTriesAgainAfterTheShortInterval) {
  StartBreaks(0);
  Breaks().onFailThreshold = 3;
  mediation->ready.clear();
  Wait(10.1);
  EXPECT_EQ(AdsManager::adShowTimerThreshold.Get(), 3);
  mediation->ready = {MediationFormat::Interstitial};
  // The failed break restarted the timer at about 10 seconds, and the wait ended at 10.1.
  // Measuring from the restart gives the full 3 seconds, where UntilShown's own result would be
  // about 2.9.
  const float restartedAt = Breaks().lastAdTime;
  UntilShown();
  EXPECT_NEAR(Time::Now() - restartedAt, 3, 0.05);
  EXPECT_EQ(AdsManager::adShowTimerThreshold.Get(), 10) << "a shown break brings the normal interval back";
}

TEST_F(AdBreaksTest, EveryFifthCheckoutAsksForABreakThatShowsItsAdWithoutACountdown) {
  StartBreaks(3);
  Build([](SceneObject& root) { root.Add<CheckOutsAdCaller>(); });
  CheckOutsAdCaller& checkouts = *Scene::Current().FindFirst<CheckOutsAdCaller>();
  Frames();
  std::vector<int> shownAfter;
  for (int checkout = 1; checkout <= 10; ++checkout) {
    checkouts.UpdateCheckOuts();
    Frames();
    mediation->ready = {MediationFormat::Interstitial};
    shownAfter.push_back(Shown(MediationFormat::Interstitial));
  }
  // Running totals after each checkout: they step up at the fifth and the tenth only, and within
  // the same frames, though the countdown is set to 3 seconds.
  EXPECT_THAT(shownAfter, ElementsAre(0, 0, 0, 0, 1, 1, 1, 1, 1, 2));
  EXPECT_THAT(DesignEvents(), Contains("Checkouts_Interstitial_Show"));
}

}  // namespace
}  // namespace quillory
