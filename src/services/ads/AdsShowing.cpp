/*
 * Puts full-screen ads on the screen and reports each showing. A rewarded request runs down a
 * fixed chain: the mediation rewarded ad, the mediation interstitial, then the second network's
 * rewarded ad and rewarded interstitial; when none is ready, loads are requested and the player
 * gets a message. Coming back from a pause leads to an app-open ad once the mediation provider is
 * initialized. The shared flag isInterstitialAdPresent ties these paths together: it goes up
 * before an ad is shown, and OnPause takes it down so that closing that ad does not bring up
 * another.
 */
#include "core/hints/SSTools.h"
#include "core/panels/UICanvases.h"
#include "core/player/FPCCanvas.h"
#include "core/prefs/PrefsManager.h"
#include "core/registry/ReferenceManager.h"
#include "core/state/GameConstants.h"
#include "engine/app/App.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Joystick.h"
#include "services/ads/AdsManager.h"
#include "services/ads/SecondAdNetworkController.h"
#include "services/providers/Providers.h"
#include "services/reporting/AnalyticsManager.h"
#include "services/reporting/RevenueEventsReporter.h"
#include "services/rewards/Data_Orl.h"

// The showing of the full-screen ads: interstitials, the chain of rewarded ads, and app-open ads on return.
namespace quillory {
namespace {

constexpr int kRewardedTapGuardMilliseconds = 250;
constexpr int kInitializedPollMilliseconds = 100;

void SendDesignEvent(std::string_view name) {
  if (AnalyticsManager::Instance) AnalyticsManager::Instance->Send_DesignEvent(name);
}

void AdEvent(AdAction action, AdEventType type, std::string_view network, std::string_view placement) {
  Providers::Current().designEvents->LogAdEvent(action, type, network, placement);
}

// Any link on the way to the joystick may be empty, and then there is nothing to release.
void ReleaseJoystick() {
  if (!ReferenceManager::Instance) return;
  const ReferenceManager& registry = *ReferenceManager::Instance;
  if (registry.UICanvases && registry.UICanvases->fpcCanvas && registry.UICanvases->fpcCanvas->joystick)
    registry.UICanvases->fpcCanvas->joystick->Release();
}

}  // namespace

bool AdsManager::ShowInterstitial() {
  // With tutAdLimit set, the call ends before it can request a load or send a fail event.
  if (GameConstants::tutAdLimit) return false;
  MediationAdsProvider* sdk = Sdk();
  if (!sdk || !sdk->IsReady(MediationFormat::Interstitial, InterstitialAdUnitId)) {
    LoadInterstitial();
    if (AnalyticsManager::Instance) AnalyticsManager::Instance->Send_InterstitialFailEvent();
    return false;
  }
  Preferences& store = App::Current().ThePreferences();
  if (!store.HasKey("FirstAd")) store.SetInt("FirstAd", 1);
  // Raised before Show, because OnPause reads it when the game resumes; if it were still down
  // then, closing this ad would start an app-open ad.
  isInterstitialAdPresent = true;
  sdk->Show(MediationFormat::Interstitial, InterstitialAdUnitId);
  ReleaseJoystick();
  AdEvent(AdAction::Show, AdEventType::Interstitial, "Prime", "Prime_Interstitial");
  eventStr = "Prime_Interstitial_Show";
  SendDesignEvent(eventStr);
  RevenueEventsReporter::Report_Placement({"Interstitial", "Default", "MediusPrime"});
  PrefsManager::hourInterCount = PrefsManager::hourInterCount + 1;
  return true;
}

// An interstitial counts as a rewarded ad here, since ShowFirstReadyRewarded accepts one in its
// place. The rewarded load is requested even when the interstitial then makes the answer true.
bool AdsManager::isAnyRewardedLoaded() {
  MediationAdsProvider* sdk = Sdk();
  if (!sdk) return false;
  if (sdk->IsReady(MediationFormat::Rewarded, RewardedAdUnitId)) return true;
  LoadRewardedAd();
  if (sdk->IsReady(MediationFormat::Interstitial, InterstitialAdUnitId)) return true;
  LoadInterstitial();
  return false;
}

// IsInterstitialAvailable only looks and loads nothing, so the loads of both networks are
// requested here, once neither has an ad to show.
bool AdsManager::isAnyInterstitialLoaded() {
  MediationAdsProvider* sdk = Sdk();
  const Ref<SecondAdNetworkController> second = SecondAdNetworkController::Instance;
  if (sdk && sdk->IsReady(MediationFormat::Interstitial, InterstitialAdUnitId)) return true;
  if (second && second->IsInterstitialAvailable()) return true;
  LoadInterstitial();
  if (second) second->RequestAndLoadInterstitialAd();
  return false;
}

void AdsManager::ShowRewardedAd() {
  if (!isShowAd) return;  // A second tap while the first is being served.
  isShowAd = false;
  ShowFirstReadyRewarded();
  // The manager is passed as a parameter and not captured: parameters are kept in the coroutine's
  // frame, while captures would go with the temporary lambda at the first wait. The reference is
  // tested again afterwards because the manager may be gone by then.
  StartTask([](Ref<AdsManager> self) -> Task {
    co_await Milliseconds(kRewardedTapGuardMilliseconds);
    if (self) self->isShowAd = true;
  }(*this));
}

void AdsManager::ShowFirstReadyRewarded() {
  MediationAdsProvider* sdk = Sdk();
  const Ref<SecondAdNetworkController> second = SecondAdNetworkController::Instance;
  const std::string rewardName = RewardedAdTypeName(Data_Orl::RewardAdType);
  // Each ad restarts the ad-break timer before it shows, so that the timer knows how long play went on without one.
  auto beforeShowing = [this] {
    isInterstitialAdPresent = true;
    ResetAllInterAds(false);
  };
  auto afterShowing = [](std::string_view network, std::string_view placement, std::string_view designEvent,
                         const RevenueEventsReporter::Items& report) {
    AdEvent(AdAction::Show, AdEventType::RewardedVideo, network, placement);
    eventStr = std::string(designEvent);
    SendDesignEvent(designEvent);
    RevenueEventsReporter::Report_Placement(report);
    PrefsManager::hourRewardedCount = PrefsManager::hourRewardedCount + 1;
  };

  // The order of the tests is the order of preference. The two tests of the second network also
  // request a load when they fail, so walking down the chain refills the slots it finds empty.
  if (sdk && sdk->IsReady(MediationFormat::Rewarded, RewardedAdUnitId)) {
    beforeShowing();
    sdk->Show(MediationFormat::Rewarded, RewardedAdUnitId);
    afterShowing("Prime", "Prime_Rewarded", "Prime_Rewarded_Show", {"Rewarded", rewardName, "MediusPrime"});
  } else if (sdk && sdk->IsReady(MediationFormat::Interstitial, InterstitialAdUnitId)) {
    beforeShowing();
    // Set on this branch alone, where a format without a reward of its own stands in for a
    // rewarded ad. It precedes Show so that anything run by the showing already sees it.
    RewardedGiven = true;
    sdk->Show(MediationFormat::Interstitial, InterstitialAdUnitId);
    // This branch is reached only when the mediation rewarded ad was not ready, so one is
    // requested for the next time.
    LoadRewardedAd();
    afterShowing("Prime", "Prime_Rewarded_Interstitial", "Prime_Interstitial_Rewarded_Show",
                 {"RewardedInt", rewardName, "MediusPrime"});
  } else if (second && second->isRewardedAdLoaded()) {
    beforeShowing();
    second->ShowRewardAd();
    afterShowing("Secundo", "Secundo_Rewarded", "Secundo_Rewarded_Show", {"Rewarded", rewardName, "Secundo"});
  } else if (second && second->isRewardedIntLoaded()) {
    beforeShowing();
    second->ShowRewardedInterstitialAd();
    afterShowing("Secundo", "Secundo_RewardedInter_Show", "Secundo_RewardedInter_Show",
                 {"RewardedInt", rewardName, "Secundo"});
  } else {
    // If the second network's controller exists, its two tests above have already requested its
    // loads, which leaves the mediation ones.
    LoadRewardedAd();
    LoadInterstitial();
    SendDesignEvent(Providers::Current().isNetworkReachable() ? "No_Rewarded_Avaliable_Internet"
                                                              : "No_Rewarded_Avaliable_No_Internet");
    AdEvent(AdAction::FailedShow, AdEventType::RewardedVideo, "Secundo", "Rewarded_Failed");
    SendDesignEvent("Prime_Rewarded_Failed");
    SSTools::ShowMessage(kNoAdMessage, SSTools::Position::bottom, SSTools::Time::threeSecond);
  }
}

// ---- App-open ads.

void AdsManager::OnPause(bool paused) {
  if (paused) return;
  // The pause came from one of the game's own full-screen ads, which has just closed.
  if (std::exchange(static_cast<bool&>(isInterstitialAdPresent), false)) return;
  StartTask(ShowAdIfReady());
}

Task AdsManager::ShowAdIfReady() {
  // Sdk() is looked up again at each poll, so a provider that appears during the wait is noticed.
  auto initialized = [] { return Sdk() && Sdk()->IsInitialized(); };
  Task waiting = WaitUntilAsync(initialized, kInitializedPollMilliseconds);
  co_await waiting;
  // Tested after the wait, since the limit may have changed while the provider was initializing.
  if (GameConstants::tutAdLimit) co_return;
  // The wait ends only when Sdk() is non-null and initialized, which is what allows the
  // dereference.
  MediationAdsProvider& sdk = *Sdk();
  if (!sdk.IsReady(MediationFormat::AppOpen, AppOpenAdUnitId)) {
    LoadAppOpen();
    co_return;
  }
  // The app-open ad needs the flag as well, or closing it would count as a return and ask for the
  // next one.
  isInterstitialAdPresent = true;
  if (isBannerAdPresent) HideBannerAppOpen();
  sdk.Show(MediationFormat::AppOpen, AppOpenAdUnitId);
  RevenueEventsReporter::Report_Placement({"AppOpen", "Default", "MediusPrime"});
}

bool AdsManager::AppOpenReady() {
  if (Sdk() && Sdk()->IsReady(MediationFormat::AppOpen, AppOpenAdUnitId)) return true;
  // The first call that finds no ad only lowers the flag and requests nothing; from the second
  // such call on, a load is requested. Calls that find an ad ready leave the flag alone.
  if (std::exchange(isFirstTimeCall, false)) return false;
  LoadAppOpen();
  return false;
}

// The condition is tested before the first delay, so one that already holds costs no wait. It is
// taken by value to stay alive in the coroutine's frame between polls.
Task AdsManager::WaitUntilAsync(std::function<bool()> condition, int intervalMilliseconds) {
  while (!condition()) co_await Milliseconds(intervalMilliseconds);
}

}  // namespace quillory
