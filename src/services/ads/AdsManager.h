#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/registry/SceneSingleton.h"
#include "core/state/BannerPosition.h"
#include "engine/scene/Event.h"
#include "engine/time/Routine.h"

namespace quillory {

class AdBreaksController;

/// The app's one door to advertising: the banner, interstitials for the ad breaks, rewarded ads through a chain of
/// fallbacks that ends at the second network, and an app-open ad on return to the foreground. It wakes in the splash
/// scene and outlives the change to the gameplay scene; most of its state is class-wide, so that the gameplay scene
/// reads it without a reference.
class AdsManager : public PersistentSceneSingleton<AdsManager> {
 public:
  // Set up from the settings when it wakes; none of them belongs in a log.
  std::string SdkKey;
  std::string InterstitialAdUnitId;
  std::string RewardedAdUnitId;
  std::string AppOpenAdUnitId;
  std::string BannerAdUnitId;

  Link<AdBreaksController> adBreaksController;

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

  static inline AppWide<int> currentHour{1};  ///< The last day part that GetCurrentGameHour found.

  bool bannerDebug = false;  ///< Shows the banner debug panel.
  bool adsDebug = false;     ///< Shows the ad-break debug panel.

  void ShowBanner();
  void HideBanner();
  /// Hides the banner and leaves isBannerAdPresent as it was.
  void HideBannerAppOpen();
  void InitializeBannerAds();
  void TriggerInitializeBannerAds();

  /// For the ad breaks. Nothing while unasked ads are held back; reports the failure when no interstitial is ready.
  void ShowInterstitial();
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
};

}  // namespace quillory
