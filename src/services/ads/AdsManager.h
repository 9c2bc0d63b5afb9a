#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/registry/SceneSingleton.h"
#include "core/state/BannerPosition.h"
#include "engine/math/Math.h"
#include "engine/scene/Event.h"
#include "engine/time/Routine.h"

namespace quillory {

class AdBreaksController;
class AdsDebugger;
class BannerDebugger;
class MediationAdsProvider;
enum class MediationFormat;
struct AdImpression;

/// The app's one door to advertising: the banner, interstitials for the ad breaks, rewarded ads through a chain of
/// fallbacks that ends at the second network, and an app-open ad on return to the foreground. It wakes in the splash
/// scene and outlives the change to the gameplay scene; most of its state is class-wide, so that the gameplay scene
/// reads it without a reference.
class AdsManager : public PersistentSceneSingleton<AdsManager> {
 public:
  static constexpr const char* kNoAdMessage = "No Ad Available, Please Check Your Internet!";

  // Set up from the settings when it wakes; none of them belongs in a log.
  std::string SdkKey;
  std::string InterstitialAdUnitId;
  std::string RewardedAdUnitId;
  std::string AppOpenAdUnitId;
  std::string BannerAdUnitId;

  Link<AdBreaksController> adBreaksController;

  // Consecutive load failures, and the last wait before loading again, in seconds.
  int interstitialRetryAttempt = 0;
  int rewardedRetryAttempt = 0;
  double retryDelay = 0;
  double retryDelayRewarded = 0;

  /// One of the game's own full-screen screens is up, so the next return to the foreground shows no app-open ad.
  static inline AppWide<bool> isInterstitialAdPresent{false};
  /// Seconds of play between two ad breaks, and after a rewarded ad.
  static inline AppWide<int64_t> adShowTimerThreshold{120};
  static inline AppWide<int64_t> adShowTimerAfterRewThreshold{40};
  // Remote switches of the three direct ad breaks.
  static inline AppWide<bool> showTutAd{true};
  static inline AppWide<bool> showSleepAd{true};
  static inline AppWide<bool> showNegotiateAd{true};
  static inline AppWide<std::string> adPlacement;  ///< Of the last ad-break request.
  static inline AppWide<std::string> eventStr;     ///< The last ad design event.

  /// Once the SDK has started and the four formats are set up.
  static inline AppWide<Event<>> OnAdsReady;
  /// A mediation interstitial was closed.
  static inline AppWide<Event<>> OnInterClosed;

  static inline AppWide<BannerPosition> bannerPosition{BannerPosition::TopRight};
  static inline AppWide<bool> isBannerAdPresent{false};  ///< The game wants the banner shown.
  static inline AppWide<bool> isBannerInitialized{false};
  float logicalWidthInInches = 1.85f;  ///< Of a tablet's banner.
  float bannerAspectRatio = 6.4f;      ///< Width over height of a tablet's banner.

  // A tablet's banner, in pixels, once it is set up.
  float screenDPI = 0;
  float bannerWidthInPixels = 0;
  float bannerHeightInPixels = 0;
  Vec2 bannerSize{0, 0};
  float bannerHeight = 0;

  static inline AppWide<int> currentHour{1};  ///< The last day part that GetCurrentGameHour found.

  /// A mediation interstitial stands in for a rewarded ad, so closing it pays the reward.
  bool RewardedGiven = false;
  bool isShowAd = true;  ///< False for 250 ms after each rewarded request.
  bool isFirstTimeCall = false;
  double revenue = 0;  ///< Of the last app-open ad, dollars.

  bool bannerDebug = false;  ///< Shows the banner debug panel.
  bool adsDebug = false;     ///< Shows the ad-break debug panel.
  Ref<BannerDebugger> bannerDebugger;
  Ref<AdsDebugger> adsDebugger;

  void ShowBanner();
  void HideBanner();
  /// Hides the banner and leaves isBannerAdPresent as it was.
  void HideBannerAppOpen();
  void InitializeBannerAds();
  void TriggerInitializeBannerAds();

  /// For the ad breaks. Nothing while unasked ads are held back; reports the failure when no interstitial is ready.
  /// Whether it showed one.
  bool ShowInterstitial();
  /// The caller first sets Data_Orl::RewardAdType. A second call within 250 ms does nothing.
  void ShowRewardedAd();
  /// The mediation rewarded ad or its interstitial is ready; asks each one that is not to load.
  bool isAnyRewardedLoaded();
  /// An interstitial of either network is ready; when neither is, asks both to load.
  bool isAnyInterstitialLoaded();

  /// Switches the ad breaks on and restarts their timer.
  void TriggerAdBreakAds();
  void UpdateAdBreakTimers();
  /// Only while the remote switch allows it: the short interval after a rewarded ad, or the normal restart.
  void ResetAllInterAds(bool fromRewardedClose);

  /// The day part for reports, 1 to 3, also outside the gameplay scene.
  static int GetCurrentGameHour();

  /// Resumes once `condition` holds, testing it every `intervalMilliseconds` of real time.
  static Task WaitUntilAsync(std::function<bool()> condition, int intervalMilliseconds);

  void ShowDebugger();
  bool AppOpenReady();
  /// A tablet's banner: 1.85 inches wide at the screen's dpi, or at 160 when it reports none.
  Vec2 GetDPIBasedBannerSize();

 private:
  void OnBecameInstance() override;
  void OnStart() override;
  void OnPause(bool paused) override;

  static MediationAdsProvider* Sdk();
  void OnSdkInitialized();
  void InitializeInterstitialAds();
  void InitializeRewardedAds();
  void InitializeAppOpenAds();
  void LoadInterstitial();
  void LoadRewardedAd();
  void LoadAppOpen();
  void OnAdLoaded(MediationFormat format, const std::string& adUnitId);
  void OnAdLoadFailed(MediationFormat format, const std::string& adUnitId, const std::string& error);
  void OnAdDisplayFailed(MediationFormat format, const std::string& adUnitId);
  void OnAdHidden(MediationFormat format, const std::string& adUnitId);
  void OnAdReceivedReward(const std::string& adUnitId);
  void OnAdRevenuePaid(MediationFormat format, const AdImpression& impression, const std::string& formatText);
  void ShowFirstReadyRewarded();
  Task ShowAdIfReady();
  void SetDebugPanels();
};

}  // namespace quillory
