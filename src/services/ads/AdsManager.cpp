#include "services/ads/AdsManager.h"

#include <cmath>

#include "core/hints/SSTools.h"
#include "core/money/TopBarManager.h"
#include "core/panels/UICanvases.h"
#include "core/player/FPCCanvas.h"
#include "core/prefs/PrefsManager.h"
#include "core/registry/ReferenceManager.h"
#include "core/state/GameConstants.h"
#include "engine/app/App.h"
#include "engine/platform/Device.h"
#include "engine/platform/NumberFormat.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Time.h"
#include "engine/ui/Joystick.h"
#include "prison/clock/DayManager.h"
#include "services/AppSettings.h"
#include "services/ads/AdBreaksController.h"
#include "services/ads/AdsDebugger.h"
#include "services/ads/BannerDebugger.h"
#include "services/ads/SecondAdNetworkController.h"
#include "services/config/RemoteConfigManager.h"
#include "services/providers/Providers.h"
#include "services/reporting/AnalyticsManager.h"
#include "services/reporting/AttributionReporter.h"
#include "services/reporting/RevenueEventsReporter.h"
#include "services/rewards/Data_Orl.h"

namespace quillory {
namespace {

constexpr int kRewardedTapGuardMilliseconds = 250;
constexpr int kInitializedPollMilliseconds = 100;

AdFormat ReportFormat(MediationFormat format) {
  switch (format) {
    case MediationFormat::Banner:
      return AdFormat::Banner;
    case MediationFormat::Interstitial:
      return AdFormat::Interstitial;
    case MediationFormat::Rewarded:
      return AdFormat::Rewarded;
    case MediationFormat::AppOpen:
      return AdFormat::AppOpen;
  }
  return AdFormat::Interstitial;
}

const char* FormatName(MediationFormat format) {
  switch (format) {
    case MediationFormat::Banner:
      return "Banner";
    case MediationFormat::Interstitial:
      return "Interstitial";
    case MediationFormat::Rewarded:
      return "Rewarded";
    case MediationFormat::AppOpen:
      return "AppOpen";
  }
  return "NULL";
}

void SendDesignEvent(std::string_view name) {
  if (AnalyticsManager::Instance) AnalyticsManager::Instance->Send_DesignEvent(name);
}

void AdEvent(AdAction action, AdEventType type, std::string_view network, std::string_view placement) {
  Providers::Current().designEvents->LogAdEvent(action, type, network, placement);
}

void ReleaseJoystick() {
  if (!ReferenceManager::Instance) return;
  const ReferenceManager& registry = *ReferenceManager::Instance;
  if (registry.UICanvases && registry.UICanvases->fpcCanvas && registry.UICanvases->fpcCanvas->joystick)
    registry.UICanvases->fpcCanvas->joystick->Release();
}

}  // namespace

MediationAdsProvider* AdsManager::Sdk() { return Providers::Current().mediationAds.get(); }

void AdsManager::OnBecameInstance() {
  Time::SetScale(1);
  App& app = App::Current();
  app.targetFrameRate = Device::Current().refreshRate;
  Device::Current().neverSleeps = true;
  adShowTimerThreshold = PrefsManager::adShowTimerThreshold;
  adShowTimerAfterRewThreshold = PrefsManager::adShowTimerAfterRewThreshold;
  GameConstants::tutAdLimit = PrefsManager::tutorialCompleted != 1;

  const AppSettings& settings = AppSettings::Current();
  if (SdkKey.empty()) SdkKey = settings.Get<std::string>("ads.sdkKey");
  if (InterstitialAdUnitId.empty()) InterstitialAdUnitId = settings.Get<std::string>("ads.interstitialAdUnitId");
  if (RewardedAdUnitId.empty()) RewardedAdUnitId = settings.Get<std::string>("ads.rewardedAdUnitId");
  if (AppOpenAdUnitId.empty()) AppOpenAdUnitId = settings.Get<std::string>("ads.appOpenAdUnitId");
  if (BannerAdUnitId.empty()) BannerAdUnitId = settings.Get<std::string>("ads.bannerAdUnitId");
}

void AdsManager::OnStart() {
  SetDebugPanels();
  MediationAdsProvider* sdk = Sdk();
  if (!sdk) return;  // No ads at all; the splash waits for them in vain, as for an SDK that never starts.
  sdk->Initialize(SdkKey, [self = Ref<AdsManager>(*this)] {
    if (self) self->OnSdkInitialized();
  });
}

void AdsManager::SetDebugPanels() {
  if (bannerDebugger) bannerDebugger->SetDebugCanvas(bannerDebug);
  if (adsDebugger) adsDebugger->SetDebugCanvas(adsDebug);
}

void AdsManager::OnSdkInitialized() {
  InitializeBannerAds();
  InitializeInterstitialAds();
  InitializeRewardedAds();
  InitializeAppOpenAds();
  OnAdsReady.Raise();
}

// ---- The banner.

Vec2 AdsManager::GetDPIBasedBannerSize() {
  screenDPI = Device::Current().dpi > 0 ? Device::Current().dpi : 160;
  bannerWidthInPixels = logicalWidthInInches * screenDPI;
  bannerHeightInPixels = bannerWidthInPixels / bannerAspectRatio;
  bannerSize = {bannerWidthInPixels, bannerHeightInPixels};
  return bannerSize;
}

void AdsManager::InitializeBannerAds() {
  MediationAdsProvider* sdk = Sdk();
  if (isBannerInitialized || !sdk) return;
  if (sdk->IsTablet()) {
    sdk->SetBannerExtraParameter(BannerAdUnitId, "adaptive_banner", "false");
    GetDPIBasedBannerSize();
    sdk->SetBannerWidth(BannerAdUnitId, bannerWidthInPixels);
    bannerHeight = sdk->AdaptiveBannerHeight(bannerWidthInPixels);
    sdk->SetBannerExtraParameter(BannerAdUnitId, "height", NumberFormat::Shortest(bannerHeight, Culture::Device));
  } else {
    sdk->SetBannerExtraParameter(BannerAdUnitId, "adaptive_banner", "true");
  }
  if (bannerDebugger) bannerDebugger->Refresh(sdk->IsTablet(), *this);
  sdk->CreateBanner(BannerAdUnitId, bannerPosition, true);
  isBannerInitialized = true;
}

void AdsManager::TriggerInitializeBannerAds() {
  StartTask([](AdsManager& self) -> Task {
    co_await NextFrame();
    self.InitializeBannerAds();
  }(*this));
}

void AdsManager::ShowBanner() {
  isBannerAdPresent = true;
  if (Sdk()) Sdk()->ShowBanner(BannerAdUnitId);
  // The money moves out from under a banner in its corner.
  if (const TopBarManager* topBar = Scene::Current().FindFirst<TopBarManager>())
    topBar->SetTopBarPosition(bannerPosition);
}

void AdsManager::HideBanner() {
  HideBannerAppOpen();
  isBannerAdPresent = false;
}

void AdsManager::HideBannerAppOpen() {
  if (Sdk()) Sdk()->HideBanner(BannerAdUnitId);
}

// ---- Loading, with a doubling wait after each failure.

void AdsManager::InitializeInterstitialAds() {
  MediationAdsProvider& sdk = *Sdk();
  sdk.OnAdLoaded.Subscribe(*this, &AdsManager::OnAdLoaded);
  sdk.OnAdLoadFailed.Subscribe(*this, &AdsManager::OnAdLoadFailed);
  sdk.OnAdDisplayFailed.Subscribe(*this, &AdsManager::OnAdDisplayFailed);
  sdk.OnAdHidden.Subscribe(*this, &AdsManager::OnAdHidden);
  sdk.OnAdRevenuePaid.Subscribe(*this, &AdsManager::OnAdRevenuePaid);
  LoadInterstitial();
}

void AdsManager::InitializeRewardedAds() {
  Sdk()->OnAdReceivedReward.Subscribe(*this, &AdsManager::OnAdReceivedReward);
  LoadRewardedAd();
}

void AdsManager::InitializeAppOpenAds() {
  CallAfter("LoadAppOpen", 0.5f, [this] { LoadAppOpen(); });
  isFirstTimeCall = true;
}

void AdsManager::LoadInterstitial() {
  if (Sdk()) Sdk()->Load(MediationFormat::Interstitial, InterstitialAdUnitId);
}

void AdsManager::LoadRewardedAd() {
  if (Sdk()) Sdk()->Load(MediationFormat::Rewarded, RewardedAdUnitId);
}

void AdsManager::LoadAppOpen() {
  if (Sdk()) Sdk()->Load(MediationFormat::AppOpen, AppOpenAdUnitId);
}

void AdsManager::OnAdLoaded(MediationFormat format, const std::string& /*adUnitId*/) {
  if (format == MediationFormat::Interstitial) interstitialRetryAttempt = 0;
  if (format == MediationFormat::Rewarded) rewardedRetryAttempt = 0;
}

void AdsManager::OnAdLoadFailed(MediationFormat format, const std::string& /*adUnitId*/, const std::string& /*error*/) {
  if (format == MediationFormat::Interstitial) {
    retryDelay = std::pow(2.0, ++interstitialRetryAttempt);
    CallAfter("LoadInterstitial", static_cast<float>(retryDelay), [this] { LoadInterstitial(); });
  } else if (format == MediationFormat::Rewarded) {
    retryDelayRewarded = std::pow(2.0, ++rewardedRetryAttempt);
    CallAfter("LoadRewardedAd", static_cast<float>(retryDelayRewarded), [this] { LoadRewardedAd(); });
  }
}

void AdsManager::OnAdDisplayFailed(MediationFormat format, const std::string& /*adUnitId*/) {
  if (format == MediationFormat::Interstitial) LoadInterstitial();
  if (format == MediationFormat::Rewarded) LoadRewardedAd();
}

void AdsManager::OnAdHidden(MediationFormat format, const std::string& /*adUnitId*/) {
  switch (format) {
    case MediationFormat::Interstitial:
      if (std::exchange(RewardedGiven, false)) Data_Orl::RewardedAdWatched();
      LoadInterstitial();
      OnInterClosed.Raise();
      return;
    case MediationFormat::Rewarded:
      LoadRewardedAd();
      return;
    case MediationFormat::AppOpen:
      if (isBannerAdPresent) ShowBanner();
      isInterstitialAdPresent = false;
      LoadAppOpen();
      return;
    case MediationFormat::Banner:
      return;
  }
}

void AdsManager::OnAdReceivedReward(const std::string& /*adUnitId*/) {
  ResetAllInterAds(true);
  Data_Orl::RewardedAdWatched();
}

// ---- Showing.

bool AdsManager::ShowInterstitial() {
  if (GameConstants::tutAdLimit) return false;
  MediationAdsProvider* sdk = Sdk();
  if (!sdk || !sdk->IsReady(MediationFormat::Interstitial, InterstitialAdUnitId)) {
    LoadInterstitial();
    if (AnalyticsManager::Instance) AnalyticsManager::Instance->Send_InterstitialFailEvent();
    return false;
  }
  Preferences& store = App::Current().ThePreferences();
  if (!store.HasKey("FirstAd")) store.SetInt("FirstAd", 1);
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

bool AdsManager::isAnyRewardedLoaded() {
  MediationAdsProvider* sdk = Sdk();
  if (!sdk) return false;
  if (sdk->IsReady(MediationFormat::Rewarded, RewardedAdUnitId)) return true;
  LoadRewardedAd();
  if (sdk->IsReady(MediationFormat::Interstitial, InterstitialAdUnitId)) return true;
  LoadInterstitial();
  return false;
}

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

  if (sdk && sdk->IsReady(MediationFormat::Rewarded, RewardedAdUnitId)) {
    beforeShowing();
    sdk->Show(MediationFormat::Rewarded, RewardedAdUnitId);
    afterShowing("Prime", "Prime_Rewarded", "Prime_Rewarded_Show", {"Rewarded", rewardName, "MediusPrime"});
  } else if (sdk && sdk->IsReady(MediationFormat::Interstitial, InterstitialAdUnitId)) {
    beforeShowing();
    RewardedGiven = true;
    sdk->Show(MediationFormat::Interstitial, InterstitialAdUnitId);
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
  auto initialized = [] { return Sdk() && Sdk()->IsInitialized(); };
  Task waiting = WaitUntilAsync(initialized, kInitializedPollMilliseconds);
  co_await waiting;
  if (GameConstants::tutAdLimit) co_return;
  MediationAdsProvider& sdk = *Sdk();
  if (!sdk.IsReady(MediationFormat::AppOpen, AppOpenAdUnitId)) {
    LoadAppOpen();
    co_return;
  }
  isInterstitialAdPresent = true;
  if (isBannerAdPresent) HideBannerAppOpen();
  sdk.Show(MediationFormat::AppOpen, AppOpenAdUnitId);
  RevenueEventsReporter::Report_Placement({"AppOpen", "Default", "MediusPrime"});
}

bool AdsManager::AppOpenReady() {
  if (Sdk() && Sdk()->IsReady(MediationFormat::AppOpen, AppOpenAdUnitId)) return true;
  if (std::exchange(isFirstTimeCall, false)) return false;
  LoadAppOpen();
  return false;
}

Task AdsManager::WaitUntilAsync(std::function<bool()> condition, int intervalMilliseconds) {
  while (!condition()) co_await Milliseconds(intervalMilliseconds);
}

// ---- Ad breaks.

void AdsManager::TriggerAdBreakAds() {
  adBreaksController->SetEnabled(true);
  adBreaksController->TriggerAdBreaks();
}

void AdsManager::UpdateAdBreakTimers() { adBreaksController->CalculateAdLoadCheckTime(); }

void AdsManager::ResetAllInterAds(bool fromRewardedClose) {
  if (!RemoteConfigManager::isResetAdTimerOnReward) return;
  if (fromRewardedClose)
    adBreaksController->ResetAdBreakToShortTimeAfterRewarded();
  else
    adBreaksController->ResetAdBreak();
}

// ---- Reports.

int AdsManager::GetCurrentGameHour() {
  DayPart part = DayPart::Morning;
  if (ReferenceManager::Instance && ReferenceManager::Instance->DayManager)
    part = ReferenceManager::Instance->DayManager->GetCurrentDayPart();
  else
    part = DayPartAt(std::floor(PrefsManager::timeOfDay.Get()));
  currentHour = static_cast<int>(part);
  return currentHour;
}

void AdsManager::OnAdRevenuePaid(MediationFormat format, const AdImpression& impression,
                                 const std::string& /*formatText*/) {
  if (format == MediationFormat::AppOpen) revenue = impression.revenue;
  RevenueEventsReporter::ReportRevenue_Mediation(impression, ReportFormat(format));
  if (format == MediationFormat::Banner) RevenueEventsReporter::Report_Placement({"Banner", "Default", "MediusPrime"});
  const bool isRewarded = format == MediationFormat::Rewarded;
  AttributionReporter::Report_Ad_Impression(
      {.level = PrefsManager::currentDay,
       .hour = static_cast<DayPart>(GetCurrentGameHour()),
       .platform = "Medius",
       .source = impression.networkName,
       .unitName = impression.adUnitId,
       .format = FormatName(format),
       .placement = isRewarded ? RewardedAdTypeName(Data_Orl::RewardAdType) : "NULL",
       .revenue = NumberFormat::Shortest(impression.revenue, Culture::Invariant),
       .currency = "USD"});
}

void AdsManager::ShowDebugger() {
  if (Sdk()) Sdk()->ShowMediationDebugger();
}

}  // namespace quillory
