#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

namespace quillory {

class AdsDebugger;
class Label;

/// Shows an interstitial, behind a short countdown, after each stretch of play, and the three direct ad breaks that
/// other parts ask for. Off until AdsManager::TriggerAdBreakAds starts it.
class AdBreaksController : public Component {
 public:
  bool isDebug = false;
  Link<AdsDebugger> adsDebugger;

  float timeSinceLastAd = 0;        ///< Seconds of play since the timer last started.
  float timeSinceLastAdCashed = 0;  ///< timeSinceLastAd at the last restart.
  float adLoadCheckTimer = 0;       ///< When in the interval the pre-load check runs.
  int64_t originalThreshold = 0;    ///< The normal interval, seconds.
  int64_t currentThreshold = 0;     ///< The interval in force, seconds.
  float lastAdTime = 0;

  /// Seconds until the next break after one that found no ad. 0 tries again every frame.
  int64_t onFailThreshold = 0;
  Link<SceneObject> showingAdPanel;  ///< The countdown.
  Link<Label> countdownText;
  std::string adTimerInstStr;  ///< The words in front of the count.
  /// The count the panel starts from, in seconds; 0 shows the ad at once.
  int InstShowSeconds = 0;
  int counterTime = 5;
  float adLoadCheckPercentageFactor = 20;  ///< How many percent before the end of the interval an ad is loaded.

  bool onlyOnce = false;
  bool once = false;
  bool stopUpdate = false;
  bool StopTimer = true;

  void TriggerAdBreaks();
  /// Asks for a break now: "AdBreak" for the timer's, "Checkouts" for the shop's.
  void ShowAd(std::string_view placement);
  void ShowDirectAd_ResetTimer();
  void ShowDirectSleepAd_ResetTimer();
  void ShowDirectNegotiateAd_ResetTimer();
  void ResetAdBreak();
  void OnAdClosed() { ResetAdBreak(); }
  void ResetAllAds() { ResetAdBreak(); }
  void ResetAdBreakToShortTimeAfterRewarded();
  void ResetAdBreakToShortTimeFail();
  void CalculateAdLoadCheckTime();
  void UpdateAdBreakTimers() { CalculateAdLoadCheckTime(); }
  void ResetTimer();
  void LoadInterSendFailEvent() const;
  void UpdateTimerText();
  void ResetTimerInd();

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  Routine Break(std::string placement);
  void ShowAdFinally(std::string_view placement);
  void ShowDirectAd(bool isSwitchedOn, std::string_view designEvent);
  void SendDesignEvent(std::string_view name);

  RoutineSlot breakRoutine;
  std::string designEventStr;  ///< The last design event.
};

}  // namespace quillory
