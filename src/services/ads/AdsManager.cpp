/*
 * Ties the game to the mediation SDK: it starts the SDK, keeps interstitial, rewarded and app-open
 * ads loading, and passes on what happens to them. OnBecameInstance fills in the key and unit ids
 * that OnStart and the later loads use, and the formats are set up only once the SDK calls back.
 * From then on its events drive the flow: a failed interstitial or rewarded load schedules
 * another, a closed ad loads the next, and a paid impression goes out to the reports. Without a
 * provider, Sdk() is null and no ad is requested.
 */
#include "services/ads/AdsManager.h"

#include <cmath>

#include "core/money/TopBarManager.h"
#include "core/prefs/PrefsManager.h"
#include "core/registry/ReferenceManager.h"
#include "core/state/GameConstants.h"
#include "engine/app/App.h"
#include "engine/platform/Device.h"
#include "engine/platform/NumberFormat.h"
#include "engine/time/Time.h"
#include "prison/clock/DayManager.h"
#include "services/AppSettings.h"
#include "services/ads/AdBreaksController.h"
#include "services/ads/AdsDebugger.h"
#include "services/ads/BannerDebugger.h"
#include "services/config/RemoteConfigManager.h"
#include "services/providers/Providers.h"
#include "services/reporting/AttributionReporter.h"
#include "services/reporting/RevenueEventsReporter.h"
#include "services/rewards/Data_Orl.h"

namespace quillory {
namespace {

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
  // Reached only by a value outside the four cases. The switch has no default, so that a compiler
  // can warn when a new format is not handled.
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
  // A text, not a null pointer, so it can go into a report's string field.
  return "NULL";
}

}  // namespace

// Looked up afresh on each call; the provider set keeps ownership.
MediationAdsProvider* AdsManager::Sdk() { return Providers::Current().mediationAds.get(); }

void AdsManager::OnBecameInstance() {
  Time::SetScale(1);
  App& app = App::Current();
  app.targetFrameRate = Device::Current().refreshRate;
  Device::Current().neverSleeps = true;
  // The class-wide intervals start from the saved preferences, in place of the 120 and 40 they are
  // declared with.
  adShowTimerThreshold = PrefsManager::adShowTimerThreshold;
  adShowTimerAfterRewThreshold = PrefsManager::adShowTimerAfterRewThreshold;
  // Holds until the tutorial is marked complete with a 1; while it does, AdBreaksController's
  // Break restarts its timer and shows nothing.
  GameConstants::tutAdLimit = PrefsManager::tutorialCompleted != 1;

  const AppSettings& settings = AppSettings::Current();
  // A field that already has a value keeps it, and its setting is not read. For an empty one, Get
  // throws when the setting is missing.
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
  // The answer may come after this object is gone, so the callback holds a Ref and tests it
  // instead of capturing `this`.
  sdk->Initialize(SdkKey, [self = Ref<AdsManager>(*this)] {
    if (self) self->OnSdkInitialized();
  });
}

void AdsManager::SetDebugPanels() {
  if (bannerDebugger) bannerDebugger->SetDebugCanvas(bannerDebug);
  if (adsDebugger) adsDebugger->SetDebugCanvas(adsDebug);
}

// Interstitials come before rewarded and app-open ads because their setup subscribes the handlers
// that all formats share. OnAdsReady comes last, so that its listeners find everything set up.
void AdsManager::OnSdkInitialized() {
  InitializeBannerAds();
  InitializeInterstitialAds();
  InitializeRewardedAds();
  InitializeAppOpenAds();
  OnAdsReady.Raise();
}

// ---- The banner.

Vec2 AdsManager::GetDPIBasedBannerSize() {
  // At the fallback of 160 dpi, 1.85 inches make 296 pixels, and 296 / 6.4 gives a height of
  // 46.25.
  screenDPI = Device::Current().dpi > 0 ? Device::Current().dpi : 160;
  bannerWidthInPixels = logicalWidthInInches * screenDPI;
  bannerHeightInPixels = bannerWidthInPixels / bannerAspectRatio;
  bannerSize = {bannerWidthInPixels, bannerHeightInPixels};
  return bannerSize;
}

void AdsManager::InitializeBannerAds() {
  MediationAdsProvider* sdk = Sdk();
  // The flag is class-wide, so later calls return here and the banner is created once.
  if (isBannerInitialized || !sdk) return;
  // A tablet gets a fixed width worked out from its dpi, with adaptive sizing off; other devices
  // leave the size to the SDK.
  if (sdk->IsTablet()) {
    sdk->SetBannerExtraParameter(BannerAdUnitId, "adaptive_banner", "false");
    GetDPIBasedBannerSize();
    sdk->SetBannerWidth(BannerAdUnitId, bannerWidthInPixels);
    // The height sent on is the SDK's answer for this width, not the bannerHeightInPixels worked
    // out from the aspect ratio.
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
  // The manager is passed as a parameter because a coroutine keeps its parameters in its frame; a
  // capture would go with the temporary lambda while the task still waits for the next frame.
  StartTask([](AdsManager& self) -> Task {
    co_await NextFrame();
    self.InitializeBannerAds();
  }(*this));
}

void AdsManager::ShowBanner() {
  // Records the wish even when there is no SDK. OnAdHidden reads it to bring the banner back after
  // an app-open ad.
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
  // Not tested for null: this is reached only from the SDK's own start callback.
  MediationAdsProvider& sdk = *Sdk();
  sdk.OnAdLoaded.Subscribe(*this, &AdsManager::OnAdLoaded);
  sdk.OnAdLoadFailed.Subscribe(*this, &AdsManager::OnAdLoadFailed);
  sdk.OnAdDisplayFailed.Subscribe(*this, &AdsManager::OnAdDisplayFailed);
  sdk.OnAdHidden.Subscribe(*this, &AdsManager::OnAdHidden);
  sdk.OnAdRevenuePaid.Subscribe(*this, &AdsManager::OnAdRevenuePaid);
  // Comes after the subscriptions, so that the result of this first load is heard.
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
    // The count goes up before the power is taken, so failures in a row wait 2, 4, then 8 seconds,
    // until OnAdLoaded sets the count back to 0. Interstitial and rewarded ads count apart.
    retryDelay = std::pow(2.0, ++interstitialRetryAttempt);
    CallAfter("LoadInterstitial", static_cast<float>(retryDelay), [this] { LoadInterstitial(); });
  } else if (format == MediationFormat::Rewarded) {
    retryDelayRewarded = std::pow(2.0, ++rewardedRetryAttempt);
    CallAfter("LoadRewardedAd", static_cast<float>(retryDelayRewarded), [this] { LoadRewardedAd(); });
  }
}

void AdsManager::OnAdDisplayFailed(MediationFormat format, const std::string& /*adUnitId*/) {
  // Loads at once: the doubling wait is for failed loads only.
  if (format == MediationFormat::Interstitial) LoadInterstitial();
  if (format == MediationFormat::Rewarded) LoadRewardedAd();
}

void AdsManager::OnAdHidden(MediationFormat format, const std::string& /*adUnitId*/) {
  switch (format) {
    case MediationFormat::Interstitial:
      if (std::exchange(RewardedGiven, false)) Data_Orl::RewardedAdWatched();
      LoadInterstitial();
      // Raised after the reward is paid and the next load requested. AdBreaksController listens
      // while enabled and restarts its timer.
      OnInterClosed.Raise();
      return;
    case MediationFormat::Rewarded:
      // No reward is paid on closing; OnAdReceivedReward does that on an event of its own.
      LoadRewardedAd();
      return;
    case MediationFormat::AppOpen:
      // Only when the game still wants the banner; HideBannerAppOpen hides it without clearing
      // that wish.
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

// ---- Ad breaks.

void AdsManager::TriggerAdBreakAds() {
  // Enabled first, so that the controller is subscribed to OnInterClosed before its timer starts.
  adBreaksController->SetEnabled(true);
  adBreaksController->TriggerAdBreaks();
}

// Needed after the interval changes, because the controller keeps the time of its load check as a
// number already worked out.
void AdsManager::UpdateAdBreakTimers() { adBreaksController->CalculateAdLoadCheckTime(); }

void AdsManager::ResetAllInterAds(bool fromRewardedClose) {
  // With the remote switch off, the ad-break timer runs on untouched by rewarded ads.
  if (!RemoteConfigManager::isResetAdTimerOnReward) return;
  if (fromRewardedClose)
    adBreaksController->ResetAdBreakToShortTimeAfterRewarded();
  else
    adBreaksController->ResetAdBreak();
}

// ---- Reports.

int AdsManager::GetCurrentGameHour() {
  // The live day manager is preferred; where there is none, the part is worked out from the saved
  // time of day, rounded down to a whole number.
  DayPart part = DayPart::Morning;
  if (ReferenceManager::Instance && ReferenceManager::Instance->DayManager)
    part = ReferenceManager::Instance->DayManager->GetCurrentDayPart();
  else
    part = DayPartAt(std::floor(PrefsManager::timeOfDay.Get()));
  currentHour = static_cast<int>(part);
  return currentHour;
}

// Sends one paid impression to several receivers. Those that may be absent are tested first, and
// the static reports below go out in any case.
void AdsManager::OnAdRevenuePaid(MediationFormat format, const AdImpression& impression,
                                 const std::string& formatText) {
  // Kept for app-open ads only; other formats leave the last value standing.
  if (format == MediationFormat::AppOpen) revenue = impression.revenue;
  if (RemoteConfigProvider* analytics = Providers::Current().remoteConfig.get()) {
    analytics->LogEvent("ad_impression", {{"ad_platform", "Medius"},
                                          {"ad_source", impression.networkName},
                                          {"ad_unit_name", impression.adUnitId},
                                          {"ad_format", formatText},
                                          {"value", NumberFormat::Shortest(impression.revenue, Culture::Invariant)},
                                          {"currency", "USD"}});
  }
  if (AttributionReporter::Instance) {
    AttributionReporter::Instance->SendMediationRevEvent(impression.revenue, impression.networkName, formatText,
                                                         impression.adUnitId);
  }
  RevenueEventsReporter::ReportRevenue_Mediation(impression, ReportFormat(format));
  if (format == MediationFormat::Banner) RevenueEventsReporter::Report_Placement({"Banner", "Default", "MediusPrime"});
  // Only a rewarded ad has a placement to name, the reward its caller set in
  // Data_Orl::RewardAdType; other formats send the text "NULL".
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
