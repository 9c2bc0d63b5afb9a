/*
 * Tests the ad requests themselves: reloading after failures, the order in which a rewarded
 * request tries its sources, and what holds an ad back. A scripted mediation and a scripted second
 * network stand in for the ad services; tests choose what is ready, raise the callbacks by hand
 * and read what was shown or reported. The flag isInterstitialAdPresent links the parts: showing
 * an ad sets it, and a return to the app that finds it set shows no app-open ad. Another group
 * follows revenue into the reporting services and keeps keys out of the logs.
 */
#include "core/hints/SSTools.h"
#include "core/state/GameConstants.h"
#include "services/ads/AdCallers.h"
#include "services/ads/ScriptedAds.h"
#include "services/rewards/Data_Orl.h"
#include "support/Reported.h"

namespace quillory {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

/// Seconds from a failed load of `format` to the next load.
float WaitAfterFailure(AdsTest& test, ScriptedMediation& mediation, MediationFormat format) {
  // Drops earlier loads, so that the first match found below is the one that answers this failure.
  mediation.loads.clear();
  const float failedAt = Time::Now();
  mediation.OnAdLoadFailed.Raise(format, "unit", "No fill");
  // Searches afresh on each call, because a load added meanwhile can invalidate an iterator kept
  // from before.
  const auto reload = [&] { return std::ranges::find(mediation.loads, format, &ScriptedMediation::Load::format); };
  const bool reloaded = test.WaitUntil([&] { return reload() != mediation.loads.end(); }, 60);
  EXPECT_TRUE(reloaded);
  // The check above does not stop the function, so a reload that never came must not be
  // dereferenced; 0 then fails the caller's comparison too.
  return reloaded ? reload()->time - failedAt : 0;
}

TEST_F(AdsTest, FailedLoadsTryAgainAfterTwoFourAndEightSecondsAndALoadStartsOverAtTwo) {
  Start();
  for (const MediationFormat format : {MediationFormat::Interstitial, MediationFormat::Rewarded}) {
    std::vector<float> waits;
    for (int failure = 0; failure < 3; ++failure) waits.push_back(WaitAfterFailure(*this, *mediation, format));
    mediation->OnAdLoaded.Raise(format, "unit");
    // The load in between has reset the doubling: this wait is 2 seconds, where a fourth failure
    // in a row would have doubled the 8.
    waits.push_back(WaitAfterFailure(*this, *mediation, format));
    EXPECT_THAT(waits, ElementsAre(IsNear(2.f, 0.02f), IsNear(4.f, 0.02f), IsNear(8.f, 0.02f), IsNear(2.f, 0.02f)))
        << static_cast<int>(format);
  }
}

TEST_F(AdsTest, ARewardedRequestTakesTheFirstReadyLinkOfTheChainAndPaysOnlyOnceItsAdWasWatched) {
  Start();
  // Every case has its expected link ready along with at least one later link, except the last, so
  // the design event proves the order and not just the availability.
  const struct {
    std::set<MediationFormat> mediationReady;
    std::set<SecondAdKind> secondReady;
    std::string designEvent;
  } cases[] = {
      {{MediationFormat::Rewarded, MediationFormat::Interstitial}, {SecondAdKind::Rewarded}, "Prime_Rewarded_Show"},
      {{MediationFormat::Interstitial},
       {SecondAdKind::Rewarded, SecondAdKind::RewardedInterstitial},
       "Prime_Interstitial_Rewarded_Show"},
      {{}, {SecondAdKind::Rewarded, SecondAdKind::RewardedInterstitial}, "Secundo_Rewarded_Show"},
      {{}, {SecondAdKind::RewardedInterstitial}, "Secundo_RewardedInter_Show"},
  };
  // Ads of the second network that no request has used stay ready from one case to the next, so
  // they are remembered by kind.
  std::map<SecondAdKind, std::shared_ptr<ScriptedSecondAd>> held;
  for (const auto& [mediationReady, secondReady, designEvent] : cases) {
    mediation->ready = mediationReady;
    for (const SecondAdKind kind : {SecondAdKind::Rewarded, SecondAdKind::RewardedInterstitial}) {
      const bool isReady = held[kind] && !held[kind]->isUsed;
      // Left over from an earlier case but not wanted in this one: marking it used takes it out of
      // the chain.
      if (isReady && !secondReady.contains(kind)) held[kind]->isUsed = true;
      if (isReady || !secondReady.contains(kind)) continue;
      // Fill answers a pending load. Where none is pending, the availability question is asked for
      // its side effect of starting one, and its answer is ignored.
      if (!second->pending[kind])
        kind == SecondAdKind::Rewarded ? Second().isRewardedAdLoaded() : Second().isRewardedIntLoaded();
      held[kind] = second->Fill(kind);
    }
    Data_Orl::RewardAdType = RewardedAdType::Cash;
    Ads().ShowRewardedAd();
    EXPECT_EQ(DesignEvents().back(), designEvent);
    EXPECT_TRUE(AdsManager::isInterstitialAdPresent.Get()) << designEvent;

    // Gives a reward paid too early the frames it needs to show up.
    Frames();
    EXPECT_FALSE(Data_Orl::GiveReward.Get()) << designEvent << " pays before it has been watched";
    if (designEvent == "Prime_Rewarded_Show") mediation->OnAdReceivedReward.Raise("unit");
    // An interstitial has no reward callback, so when it stands in for a rewarded ad its close is
    // what pays.
    if (designEvent == "Prime_Interstitial_Rewarded_Show")
      mediation->OnAdHidden.Raise(MediationFormat::Interstitial, "unit");
    for (const auto& [kind, ad] : held) {
      // The callback is taken out before it is called, so a later case cannot run it a second
      // time.
      if (ad && ad->rewarded) std::exchange(ad->rewarded, nullptr)();
    }
    Frames();
    EXPECT_TRUE(Data_Orl::GiveReward.Get()) << designEvent;
    Data_Orl::GiveReward = false;
    AdsManager::isInterstitialAdPresent = false;
    // Longer than the quarter of a second in which a repeated request is ignored, or the next case
    // would show nothing.
    Wait(0.3);
  }
}

TEST_F(AdsTest, WithNothingReadyARewardedRequestAsksBothFormatsToLoadAndReportsTheFailure) {
  Start();
  mediation->loads.clear();
  Ads().ShowRewardedAd();
  EXPECT_THAT(DesignEvents(), testing::IsSupersetOf({"No_Rewarded_Avaliable_Internet", "Prime_Rewarded_Failed"}));
  std::set<MediationFormat> loaded;
  for (const auto& load : mediation->loads) loaded.insert(load.format);
  EXPECT_THAT(loaded, testing::IsSupersetOf({MediationFormat::Rewarded, MediationFormat::Interstitial}));
  EXPECT_FALSE(AdsManager::isInterstitialAdPresent.Get());
  EXPECT_TRUE(SSTools::isMessagePresent());
}

TEST_F(AdsTest, TwoTapsAHundredMillisecondsApartShowOneAdAndAThirdAfterAQuarterOfASecondShowsAnother) {
  Start();
  mediation->ready = {MediationFormat::Rewarded};
  Ads().ShowRewardedAd();
  Wait(0.1);
  // An ad is ready again, so the second tap shows nothing because of its timing and not for want
  // of an ad.
  mediation->ready = {MediationFormat::Rewarded};
  Ads().ShowRewardedAd();
  EXPECT_EQ(Shown(MediationFormat::Rewarded), 1);
  Wait(0.2);
  // 0.3 seconds after the first tap but only 0.2 after the ignored one, which therefore does not
  // prolong the pause. It takes the ad that the second tap left.
  Ads().ShowRewardedAd();
  EXPECT_EQ(Shown(MediationFormat::Rewarded), 2);
}

TEST_F(AdsTest, AReturnRightAfterTheGamesOwnAdShowsNoAppOpenAdAndTheNextReturnDoes) {
  Start();
  mediation->ready = {MediationFormat::Interstitial, MediationFormat::AppOpen};
  ASSERT_TRUE(Ads().ShowInterstitial());
  TheApp().SetPaused(true);
  TheApp().SetPaused(false);
  Frames(2);
  EXPECT_EQ(Shown(MediationFormat::AppOpen), 0);
  // The return has used up the flag that the interstitial set, which is why the next return is
  // free to show an ad.
  EXPECT_FALSE(AdsManager::isInterstitialAdPresent.Get());

  TheApp().SetPaused(true);
  TheApp().SetPaused(false);
  Frames(2);
  EXPECT_EQ(Shown(MediationFormat::AppOpen), 1);
  EXPECT_TRUE(AdsManager::isInterstitialAdPresent.Get());
  // Its close comes after the resume, which must not call up another.
  TheApp().SetPaused(true);
  TheApp().SetPaused(false);
  mediation->OnAdHidden.Raise(MediationFormat::AppOpen, "unit");
  // With another ad on hand, only the flag can be what keeps a second one from showing.
  mediation->ready.insert(MediationFormat::AppOpen);
  Frames(2);
  EXPECT_EQ(Shown(MediationFormat::AppOpen), 1);
  EXPECT_FALSE(AdsManager::isInterstitialAdPresent.Get());
}

TEST_F(AdsTest, DuringTheTutorialNothingUnaskedShowsButARewardedAdDoes) {
  // Stored before Start, so that the game comes up with the tutorial still open.
  PreparePreferences([](Preferences& store) { store.SetInt(PrefsManager::tutorialCompleted.key, 0); });
  Start();
  ASSERT_TRUE(GameConstants::tutAdLimit.Get());
  mediation->ready = {MediationFormat::Interstitial, MediationFormat::AppOpen, MediationFormat::Rewarded};
  EXPECT_FALSE(Ads().ShowInterstitial());
  TheApp().SetPaused(true);
  TheApp().SetPaused(false);
  AdsManager::adShowTimerThreshold = 10;
  Ads().TriggerAdBreakAds();
  Breaks().InstShowSeconds = Breaks().counterTime = 0;
  // Past the 10 second interval with no countdown, so a break does fall due and is held back.
  Wait(12);
  EXPECT_THAT(mediation->shown, testing::IsEmpty());
  EXPECT_EQ(AdsManager::adShowTimerThreshold.Get(), 10) << "a held-back break leaves the interval as it was";
  Ads().ShowRewardedAd();
  EXPECT_THAT(mediation->shown, ElementsAre(MediationFormat::Rewarded));
}

TEST_F(AdsTest, ATabletBannerIsAnInchAndEightyFiveWideAtOneHundredAndSixtyDotsWhenTheScreenTellsNone) {
  setup.device.dpi = 0;
  // The scene's own build is copied into the lambda, since the assignment replaces the member it
  // came from. It runs first, and the tablet flag is set right after it, still within Start, in
  // time for the banner.
  setup.scenes.front().build = [this, build = setup.scenes.front().build](SceneObject& root) {
    build(root);
    mediation->isTablet = true;
  };
  Start();
  // 1.85 inches at 160 dots each make 296; the height of 46.25 below keeps the proportions of a
  // 320 by 50 banner (296 × 50 / 320).
  EXPECT_FLOAT_EQ(mediation->bannerWidth, 296);
  EXPECT_EQ(mediation->bannerParameters["adaptive_banner"], "false");
  EXPECT_EQ(mediation->bannerParameters["height"], "46.25");
}

TEST_F(AdsTest, WithOnlyTheSecondNetworksRewardedAdARewardedButtonShowsTheToastAndADirectRequestShowsThatAd) {
  Start();
  const std::shared_ptr<ScriptedSecondAd> ad = second->Fill(SecondAdKind::Rewarded);
  Build([](SceneObject& root) { root.Add<RewardedCaller>().rewardedAdType = RewardedAdType::Currency; });
  const RewardedCaller& button = *Scene::Current().FindFirst<RewardedCaller>();
  button.ShowRewardedAd();
  EXPECT_TRUE(SSTools::isMessagePresent());
  // The button turns the player away before anything is spent or marked: the ad is still unused
  // and the button's own flag stays down.
  EXPECT_FALSE(ad->isUsed);
  EXPECT_FALSE(Data_Orl::currencyTopBarBtn.Get());

  Ads().ShowRewardedAd();
  EXPECT_TRUE(ad->isUsed);
}

TEST_F(AdsTest, AMediationImpressionReachesTheAnalyticsTheAttributionAndTheAppMetricsServices) {
  Start();
  // The exact match on the analytics list below would otherwise also meet the reports made during
  // the start.
  ForgetReports();
  const std::string unit = Ads().InterstitialAdUnitId;
  mediation->OnAdRevenuePaid.Raise(MediationFormat::Interstitial, {0.25, "Net", unit}, "INTER");
  EXPECT_THAT(ReportsTo("analytics"), ElementsAre("event name=ad_impression ad_platform=Medius ad_source=Net "
                                                  "ad_unit_name=" +
                                                  unit + " ad_format=INTER value=0.25 currency=USD"));
  EXPECT_THAT(ReportsTo("attribution"),
              Contains("revenue source=medius_sdk revenue=0.25 currency=USD network=Net unit=INTER_" + unit));
  EXPECT_THAT(ReportsTo("metrics"), Contains(testing::HasSubstr("network=Net")));
  EXPECT_THAT(AttributionEvents(), Contains(testing::StartsWith("ad_impression level=")));
}

TEST_F(AdsTest, TheSdkKeyAndTheUnitIdsAreInNoLogLineAndTheKeyInNoReport) {
  Start();
  mediation->ready = {MediationFormat::Interstitial, MediationFormat::Rewarded};
  Ads().ShowInterstitial();
  Ads().ShowRewardedAd();
  mediation->OnAdRevenuePaid.Raise(MediationFormat::Rewarded, {0.01, "Net", Ads().RewardedAdUnitId}, "REWARDED");
  Wait(1);
  for (const std::string& secret : {Ads().SdkKey, Ads().InterstitialAdUnitId, Ads().RewardedAdUnitId,
                                    Ads().AppOpenAdUnitId, Ads().BannerAdUnitId}) {
    // Every line contains the empty text, so an empty id would fail the next check as if it had
    // leaked.
    ASSERT_FALSE(secret.empty());
    EXPECT_THAT(logLines, testing::Each(Not(testing::HasSubstr(secret))));
  }
  // Only the key is looked for here, because unit ids belong in the revenue reports.
  EXPECT_THAT(ReportsTo("attribution"), testing::Each(Not(testing::HasSubstr(Ads().SdkKey))));
  EXPECT_THAT(ReportsTo("metrics"), testing::Each(Not(testing::HasSubstr(Ads().SdkKey))));
}

}  // namespace
}  // namespace quillory
