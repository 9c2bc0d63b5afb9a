/*
 * Plays through the offers that pay cash, tissues, energy or kept progress for a watched ad, and
 * checks both what is paid and what is reported. The fixtures build on one another: the first
 * prepares the preferences, the next puts house ads behind the ad manager, and the last two
 * override the ad settings so that chosen kinds of ad fail. All of this happens in constructors,
 * ahead of a test body's first Game() call, and the overrides are dropped in destructors. A
 * typical test then lets the ads load, takes up an offer, sits through the ad and compares
 * balances with the events sent.
 */
#include <algorithm>

#include "core/hints/Hint.h"
#include "core/hints/HintCanvas.h"
#include "core/hints/SSTools.h"
#include "core/interaction/GameplayCanvas.h"
#include "core/interaction/InteractionManager.h"
#include "core/panels/UICanvas.h"
#include "core/panels/UICanvases.h"
#include "core/prefs/PrefsManager.h"
#include "core/registry/EventManager.h"
#include "core/state/GameConstants.h"
#include "engine/platform/Haptics.h"
#include "engine/text/Label.h"
#include "prison/clock/DayManager.h"
#include "prison/energy/EnergyManager.h"
#include "prison/energy/OutOfEnergyCanvas.h"
#include "prison/outcome/CaughtUICanvas.h"
#include "prison/tutorial/TutorialManager.h"
#include "scenes/providers/HouseAdScreen.h"
#include "services/AppSettings.h"
#include "services/ads/AdBreaksController.h"
#include "services/ads/AdsManager.h"
#include "services/rewards/BankUI.h"
#include "services/rewards/RewardedCashInteractable.h"
#include "services/rewards/RewardedCurrencyInteractable.h"
#include "services/rewards/RewardedManager.h"
#include "support/GameTest.h"
#include "support/LayoutFaults.h"
#include "support/Reported.h"

namespace quillory {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

// KnowsTheGame() goes first, so the three pickup switches end at 1 whatever it may have stored for
// them.
void SwitchesOn(Preferences& store) {
  KnowsTheGame(store);
  for (const auto* key :
       {&PrefsManager::is3DCashON.key, &PrefsManager::is3DCurrencyON.key, &PrefsManager::is3DToolON.key}) {
    store.SetInt(*key, 1);
  }
}

class RewardsTest : public GameTest {
 public:
  RewardsTest() { PreparePreferences(SwitchesOn); }

  Hint& RegularHint() { return *Game().UICanvases->hintCanvas->regularHint; }
  std::string HintText() { return RegularHint().hintText->Text(); }
  // Goes by whether the hint's object is active and not by its text, so words left over from an
  // earlier look do not count as a hint.
  bool IsHintShown() { return RegularHint().hintCanvasGO->IsActive(); }
};

TEST_F(RewardsTest, TheCashOnTheMoneyBarOpensTheBankWhichStopsTheGameUntilItCloses) {
  Game();
  Wait(0.5);
  GameConstants::isPlayingMiniGame = true;
  Press("Top bar/Cash");
  // The panel opens within the same 0.6 s further down, so its absence here means that the tap was
  // refused, not that the check came too early.
  Wait(0.6);
  EXPECT_FALSE(The<BankUI>().mainPanel->IsActive()) << "not over a lunch game";
  GameConstants::isPlayingMiniGame = false;

  Press("Top bar/Cash");
  Wait(0.6);
  BankUI& bank = The<BankUI>();
  ASSERT_TRUE(bank.mainPanel->IsActive());
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_THAT(LayoutFaults(), IsEmpty());
  Screenshot("bank");
  Press("BankPanel/Close");
  Wait(0.6);
  EXPECT_FALSE(bank.mainPanel->IsActive());
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(Game().GameplayCanvas->object.IsActive()) << "the HUD is back";
}

TEST_F(RewardsTest, TheFreebiesWaitOnTheBenchFromTheTutorialsRewardOnNotBeforeEvenForDebug) {
  // At the last step of the tutorial, with its reward still to claim.
  PreparePreferences([](Preferences& store) { store.SetInt(PrefsManager::tutorialCompleted.key, 0); });
  RewardedManager& pickups = *Game().RewardedManager;
  EXPECT_FALSE(pickups.rewarded3DCurrency->IsActive());
  // Even with the debug flag set and the activation called by hand, the pickups must stay away
  // while the tutorial's reward is unclaimed.
  pickups.isDebug = true;
  pickups.Activate3DRewards();
  EXPECT_FALSE(pickups.rewarded3DCash->IsActive());
  EXPECT_FALSE(pickups.rewarded3DTool->IsActive());

  // Cleared again so that what appears below is owed to the claim and not to the flag.
  pickups.isDebug = false;
  Game().TutorialManager->WaitForComplete();
  Wait(0.8);
  Press("TutorialCompletePanel/Claim");
  // Read with no further wait after the press: the pickups have to come out with the claim itself.
  EXPECT_TRUE(pickups.rewarded3DCash->IsActive());
  EXPECT_TRUE(pickups.rewarded3DCurrency->IsActive());
  EXPECT_TRUE(pickups.rewarded3DTool->IsActive());
  Wait(0.6);
  PlaceAt({-1.6f, 0, -1.2f}, 205, 14);  // Just out of the cell.
  Wait(0.5);
  Screenshot("rewards-bench");
}

TEST_F(RewardsTest, APickupOffersItsRewardOnlyWithTheToolPutAway) {
  Game();
  // Pairs the name of an object in the scene with the exact hint it must give.
  const std::pair<const char*, const char*> pickups[] = {{"CashStack", "Interact to earn FREE CASH."},
                                                         {"TissuePile", "Interact to earn FREE Tissue Rolls."},
                                                         {"EnergyCrate", "Interact to earn FREE ENERGY."}};
  PlaceAt({-3.5f, 0, -3.6f}, 180);
  for (const auto& [name, hint] : pickups) {
    LookAt(*Named(name).Find<Interactable>());
    Wait(0.2);
    EXPECT_EQ(HintText(), hint);
    EXPECT_TRUE(IsHintShown()) << name;
    Face(0);
    Wait(0.6);
    EXPECT_FALSE(IsHintShown()) << name << ": the hint goes with the look";
  }
  GameConstants::SetToolInHand(1);
  LookAt(*Named("TissuePile").Find<Interactable>());
  // In the loop above 0.2 s was enough for a hint to appear, so after 0.6 s it is being withheld
  // and is not merely late.
  Wait(0.6);
  EXPECT_FALSE(IsHintShown());
}

/// With the ad manager over house ads, as after the splash.
class RewardedAdsTest : public RewardsTest {
 public:
  RewardedAdsTest() { WithAds(); }

  // Looked up anew at each call and dereferenced at once, so the scene must hold a HouseAdScreen
  // by then.
  HouseAdScreen& AdScreen() { return *Scene::Current().FindFirst<HouseAdScreen>(); }
  /// Until the ads have loaded.
  void Begin() {
    Game();
    // A failed ASSERT leaves this helper but not the test that called it, whose body carries on.
    ASSERT_TRUE(WaitUntil([] { return AdsManager::Instance->isAnyRewardedLoaded(); }, 5));
    // Drops the reports of the start-up, so that later checks see just what the test itself
    // causes.
    ForgetReports();
  }
  // Closes the ad only once its reward is due, with 0.3 s to spare. The 0.7 s after the closing
  // tap give the grant and the returning screen time before the caller reads any balance.
  void WatchTheAdToItsEnd() {
    ASSERT_TRUE(WaitUntil([&] { return AdScreen().IsShowing(); }, 1)) << "no ad came";
    Wait(AdScreen().rewardSeconds + 0.3);
    Press(*AdScreen().closeButton);
    Wait(0.7);
  }
  // Cuts each earn_asset event down to its text from "amount" on, in the order of reporting. The
  // word has to be there: find() would otherwise give npos, and substr() throws on that.
  std::vector<std::string> Earned() {
    std::vector<std::string> earned;
    for (const std::string& event : AttributionEvents()) {
      if (event.starts_with("earn_asset")) earned.push_back(event.substr(event.find("amount")));
    }
    return earned;
  }
};

/// Which link of the fallback chain has the ad: the settings make every link before it fail.
struct ChainLink {
  // Names the test, and its beginning also decides which outcomes the test expects: see
  // isMediation.
  const char* name;
  const char* settings;
  // The design event that is counted to show that the ads came from this link.
  const char* showEvent;
};

// Listed in the order in which the chain is tried, each row failing one link more than the row
// above. In the third, both mediation kinds fail, so the second network's rewarded ad is the first
// that can answer.
const ChainLink kChainLinks[] = {
    {"MediationRewarded", "{}", "Prime_Rewarded_Show"},
    {"MediationInterstitial", R"({"ads": {"mediation": {"rewarded": "fail"}}})", "Prime_Interstitial_Rewarded_Show"},
    {"SecondNetworkRewarded", R"({"ads": {"mediation": {"rewarded": "fail", "interstitial": "fail"}}})",
     "Secundo_Rewarded_Show"},
    {"SecondNetworkRewardedInterstitial",
     R"({"ads": {"mediation": {"rewarded": "fail", "interstitial": "fail"}, "secondNetwork": {"rewarded": "fail"}}})",
     "Secundo_RewardedInter_Show"},
};

class RewardedChainTest : public RewardedAdsTest, public testing::WithParamInterface<ChainLink> {
 public:
  // The base constructors have run and the test body has not, so the settings are in place before
  // its first Game() call.
  RewardedChainTest() { AppSettings::Override("chain.json", GetParam().settings); }
  // The override is not held by the fixture, so it has to be taken back here or it would outlast
  // the test.
  ~RewardedChainTest() override { AppSettings::ForgetOverride(); }
};

// GoogleTest wants these names unique and made of letters, digits and underscores, so a new link's
// name must keep to that.
INSTANTIATE_TEST_SUITE_P(Links, RewardedChainTest, testing::ValuesIn(kChainLinks),
                         [](const testing::TestParamInfo<ChainLink>& info) { return info.param.name; });

// The pickups and the bank ask the ad manager straight away, and reach every link. The out-of-energy and the caught
// panels first ask whether the mediation network has an ad, and so get none from the second network.
TEST_P(RewardedChainTest, EachRewardIsPaidOnceForAnAdWatchedToItsEnd) {
  const bool isMediation = std::string_view(GetParam().name).starts_with("Mediation");
  Game();
  Wait(3);  // Both networks have loaded what they have.
  ForgetReports();
  // Starting above zero shows that a reward is added to the balance and does not replace it: 2 +
  // 10 gives 12, and 3 + 50 gives 53.
  PrefsManager::playerCash = 2;
  PrefsManager::currency = 3;
  const auto watch = [&] {
    WatchTheAdToItsEnd();
    Wait(2.5);  // The next ad of the kind loads.
  };

  // The stack of cash on the bench.
  PlaceAt({-3.5f, 0, -3.6f}, 180);
  LookAt(*Named("CashStack").Find<RewardedCashInteractable>());
  Wait(0.2);
  TapAction();
  watch();
  EXPECT_EQ(PrefsManager::playerCash, 12);

  // The bank, from the cash on the money bar.
  Press("Top bar/Cash");
  Wait(0.6);
  Press("TissueOffer");
  watch();
  EXPECT_EQ(PrefsManager::currency, 53);
  Screenshot("bank-paid");
  Press("BankPanel/Close");
  Wait(0.6);

  // The out-of-energy panel.
  EventManager::UseEnergy(1000);
  OutOfEnergyCanvas& tired = *Game().UICanvases->outOfEnergyUICanvas;
  tired.Open();
  Wait(0.7);
  EXPECT_THAT(LayoutFaults(), IsEmpty());
  Screenshot("out-of-energy-ad");
  Press("VideoRefill");
  if (isMediation) {
    watch();
    EXPECT_EQ(PrefsManager::currentEnergy, PrefsManager::maxEnergy);
    EXPECT_FALSE(tired.IsOpen());
    EXPECT_EQ(Time::Scale(), 1);
  } else {
    // Leaves time for an unwanted ad to turn up before its absence is checked.
    Wait(0.5);
    EXPECT_FALSE(AdScreen().IsShowing());
    EXPECT_EQ(PrefsManager::currentEnergy, 0);
    Press("OutOfEnergyPanel/Close");
    Wait(0.7);
  }

  // The caught panel.
  CaughtUICanvas& caught = *Game().UICanvases->caughtUICanvas;
  // Sets up the arrest by hand, with no guard involved. The reason is stored before Init(), so it
  // is already there when the panel is prepared, and the panel is shown last.
  PrefsManager::isPlayerArrested = 1;
  GameConstants::caughtReason = CaughtReason::ToolInHand;
  Game().InteractionManager->ResetAndOffRaycast();
  caught.Init();
  Game().UICanvases->NewCanvasState(*caught.uiCanvas, true, true, false);
  Wait(0.7);
  EXPECT_THAT(LayoutFaults(), IsEmpty());
  Screenshot("caught-ad");
  Press("KeepForAd");
  if (isMediation) {
    watch();
    EXPECT_FALSE(caught.IsOpen());
    EXPECT_EQ(PrefsManager::isPlayerArrested, 0);
  } else {
    Wait(0.5);
    EXPECT_FALSE(AdScreen().IsShowing());
    EXPECT_TRUE(caught.IsOpen());
  }

  // ElementsAre accepts exactly these two in this order, so a reward paid twice fails here.
  // Refilled energy and kept progress must not be reported as earned assets.
  EXPECT_THAT(Earned(), ElementsAre("amount=10 type=Rewarded asset=Cash source=Environment",
                                    "amount=50 type=Rewarded asset=Currency source=Shop"));
  // Four offers were taken up. With mediation each of them showed an ad; without it the two panels
  // showed none, which leaves the pickup and the bank.
  EXPECT_EQ(std::ranges::count(DesignEvents(), std::string(GetParam().showEvent)), isMediation ? 4 : 2)
      << "every ad from this link";
  EXPECT_THAT(DesignEvents(), IsSupersetOf({"Rewarded_Cash_Environment", "Rewarded_Currency_Shop"}));
  std::vector<std::string> grants;
  // Picks out the GameData events and keeps their JSON, so other metrics sent in between do not
  // matter.
  for (const std::string& report : ReportsTo("metrics")) {
    if (report.starts_with("event name=GameData")) grants.push_back(report.substr(report.find("json=")));
  }
  if (isMediation) {
    EXPECT_THAT(DesignEvents(),
                IsSupersetOf({"Rewarded_RefillEnergy", "Rewarded_KeepProgress", "ArrestedPanel_KeepProgress_Ad"}));
    // Cash and currency are reported with their amounts, the other two rewards by name alone.
    EXPECT_THAT(grants, ElementsAre(R"(json={"Rewarded":{"Cash":"10"}})", R"(json={"Rewarded":{"Currency":"50"}})",
                                    R"(json={"Rewarded":"RefillEnergy"})", R"(json={"Rewarded":"KeepProgress"})"));
  } else {
    EXPECT_THAT(grants, ElementsAre(R"(json={"Rewarded":{"Cash":"10"}})", R"(json={"Rewarded":{"Currency":"50"}})"));
  }
}

TEST_F(RewardedAdsTest, TheTissuesOnTheMoneyBarPayForAnAdAsTheTopBarsAndStartTheAdBreaks) {
  Begin();
  const AdBreaksController& breaks = *AdsManager::Instance->adBreaksController;
  ASSERT_FALSE(breaks.IsEnabled()) << "nothing has started them yet";
  // This button leads straight to the ad without opening the bank, and the source reported is
  // TopBarButton where the bank's offer gives Shop.
  Press("Top bar/Tissues");
  WatchTheAdToItsEnd();
  EXPECT_EQ(PrefsManager::currency, 50);
  EXPECT_THAT(Earned(), ElementsAre("amount=50 type=Rewarded asset=Currency source=TopBarButton"));
  EXPECT_TRUE(breaks.IsEnabled());
  EXPECT_FALSE(breaks.StopTimer);
  // WatchTheAdToItsEnd() returns 0.7 s after the closing tap, which leaves room under 1 for a
  // timer restarted at the closing.
  EXPECT_LT(breaks.timeSinceLastAd, 1) << "the timer began again at the grant";
}

TEST_F(RewardedAdsTest, AnAdClosedEarlyPaysNothing) {
  Begin();
  Press("Top bar/Cash");
  Wait(0.6);
  Press("CashOffer");
  ASSERT_TRUE(WaitUntil([&] { return AdScreen().IsShowing(); }, 1));
  // Stops one second before the reward falls due, so the ad has been shown for nearly its whole
  // length and still owes nothing.
  Wait(AdScreen().rewardSeconds - 1);
  Press(*AdScreen().closeButton);
  Wait(0.7);
  EXPECT_EQ(PrefsManager::playerCash, 0);
  EXPECT_THAT(Earned(), IsEmpty());
}

TEST_F(RewardedAdsTest, TheBannerShowsFromTheStartAndTheDirectBreaksComeAtSleepAndAfterTheTutorial) {
  Begin();
  EXPECT_TRUE(AdsManager::isBannerAdPresent.Get()) << "for a player past the tutorial";
  // Begin() waited for a rewarded ad; the breaks need an interstitial, which is asked about
  // separately.
  ASSERT_TRUE(WaitUntil([] { return AdsManager::Instance->isAnyInterstitialLoaded(); }, 5));

  PrefsManager::timeOfDay = 23;
  Game().DayManager->InitializeDay();
  PrefsManager::isFirstTime = 1;
  WalkUpTo(Named("PlayerCell/Bed"));
  Press("Sleep");
  ASSERT_TRUE(WaitUntil([&] { return AdScreen().IsShowing(); }, 1)) << "the sleep's break";
  // A break pays nothing, so the wait is for closableSeconds, when the ad may be closed, and not
  // for rewardSeconds.
  Wait(AdScreen().closableSeconds + 0.2);
  Press(*AdScreen().closeButton);
  ASSERT_TRUE(WaitUntil([&] { return !Game().UICanvases->fadeCanvas->IsActive(); }, 10)) << "the night goes on";

  // The sleep's break has used an ad, so one has to be ready again before the tutorial's break can
  // show.
  ASSERT_TRUE(WaitUntil([] { return AdsManager::Instance->isAnyInterstitialLoaded(); }, 5));
  // Takes the player back to before the end of the tutorial, so that there is a reward to claim.
  PrefsManager::tutorialCompleted = 0;
  Game().TutorialManager->WaitForComplete();
  Wait(0.8);
  Press("TutorialCompletePanel/Claim");
  ASSERT_TRUE(WaitUntil([&] { return AdScreen().IsShowing(); }, 1)) << "the tutorial's break";
  Wait(AdScreen().closableSeconds + 0.2);
  Press(*AdScreen().closeButton);
  Wait(0.5);
  EXPECT_THAT(DesignEvents(), IsSupersetOf({"Sleep_Interstitial_Show", "DirectAfterTut_Interstitial_Show"}));
}

/// No network has an ad to give.
class NoAdsTest : public RewardedAdsTest {
 public:
  NoAdsTest() {
    // All five kinds fail, so the chain runs to its end without finding an ad.
    AppSettings::Override("no-ads.json", R"({"ads": {"mediation": {"interstitial": "fail", "rewarded": "fail"},
        "secondNetwork": {"interstitial": "fail", "rewarded": "fail", "rewardedInterstitial": "fail"}}})");
  }
  ~NoAdsTest() override { AppSettings::ForgetOverride(); }

  static std::string Toast() {
    const ToastMessage* toast = Scene::Current().FindFirst<ToastMessage>();
    return toast ? toast->label->Text() : "";
  }
};

TEST_F(NoAdsTest, EveryRewardOnlyToastsAndPaysNothing) {
  Game();
  Wait(3);
  const auto expectToast = [&](const char* where) {
    Wait(0.3);
    EXPECT_FALSE(AdScreen().IsShowing()) << where;
    EXPECT_EQ(Toast(), "No Ad Available, Please Check Your Internet!") << where;
    // The message is the same for each offer, so a toast still standing would pass for the next
    // one's. The pause gives it time to go.
    Wait(3.5);
  };
  PlaceAt({-3.5f, 0, -3.6f}, 180);
  LookAt(*Named("TissuePile").Find<RewardedCurrencyInteractable>());
  Wait(0.2);
  TapAction();
  Wait(0.3);
  Screenshot("no-ad-toast");
  expectToast("the pile of tissues");
  std::vector<Impact> pulses;
  // Subscribed after the first offer, so the list holds the money bar's tap alone when it is
  // compared.
  Haptics::Current().onPulse.Subscribe(Owner(), [&](Impact impact) { pulses.push_back(impact); });
  PrefsManager::isHapticsOn = 1;
  Press("Top bar/Tissues");
  EXPECT_THAT(pulses, ElementsAre(Impact::Light)) << "the money bar's button answers the tap, ad or none";
  expectToast("the money bar");
  Press("Top bar/Cash");
  Wait(0.6);
  Press("CashOffer");
  expectToast("the bank");
  EXPECT_EQ(PrefsManager::playerCash, 0);
  EXPECT_EQ(PrefsManager::currency, 0);
  // The reports are not cleared in this test, so this covers the time since the start as well.
  EXPECT_THAT(DesignEvents(), Not(Contains(testing::StartsWith("Rewarded_"))));
}

}  // namespace
}  // namespace quillory
