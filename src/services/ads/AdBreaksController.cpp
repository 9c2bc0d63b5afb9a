/*
 * Runs an interval of play that ends in an interstitial, then starts it again. OnFrame measures
 * the time since lastAdTime, checks once for a loaded ad shortly before the end, and at the end
 * calls ShowAd, whose routine counts down and finishes in ShowAdFinally. While that routine runs,
 * stopUpdate holds OnFrame back, and ResetAdBreak releases it. TriggerAdBreaks has to come first,
 * because StopTimer starts out true. The interval in force is shared through
 * AdsManager::adShowTimerThreshold, which this code rewrites after a shown ad or a failed break.
 */
#include "services/ads/AdBreaksController.h"

#include <fmt/format.h>

#include "core/state/GameConstants.h"
#include "engine/app/Log.h"
#include "engine/text/Label.h"
#include "engine/time/Time.h"
#include "services/ads/AdsManager.h"
#include "services/reporting/AnalyticsManager.h"

namespace quillory {
namespace {

AdsManager* Ads() { return AdsManager::Instance.Get(); }
// False without a manager. The question has a side effect: when neither network is ready,
// AdsManager asks both to load, so the callers here need no load call.
bool IsAnyInterstitialLoaded() { return Ads() && Ads()->isAnyInterstitialLoaded(); }

}  // namespace

// The interval at waking is remembered, so that ShowAdFinally can put it back after a failed break
// has changed it.
void AdBreaksController::OnWake() { originalThreshold = currentThreshold = AdsManager::adShowTimerThreshold; }

void AdBreaksController::OnEnable() { AdsManager::OnInterClosed.Subscribe(*this, &AdBreaksController::OnAdClosed); }

void AdBreaksController::OnDisable() { AdsManager::OnInterClosed.Unsubscribe(*this); }

void AdBreaksController::SendDesignEvent(std::string_view name) {
  designEventStr = std::string(name);
  if (AnalyticsManager::Instance) AnalyticsManager::Instance->Send_DesignEvent(name);
  if (isDebug) Log::Error("ADS-DEBUG {}", name);
}

void AdBreaksController::TriggerAdBreaks() {
  StopTimer = false;
  CalculateAdLoadCheckTime();
  stopUpdate = onlyOnce = once = false;
  lastAdTime = Time::Now();
}

// With an interval of 120 s and a factor of 20, this gives 120 - 20 * 120 / 100 = 96 s, which
// leaves 24 s for loading.
void AdBreaksController::CalculateAdLoadCheckTime() {
  const auto threshold = static_cast<float>(AdsManager::adShowTimerThreshold.Get());
  adLoadCheckTimer = threshold - adLoadCheckPercentageFactor * threshold / 100;
}

void AdBreaksController::OnFrame() {
  if (StopTimer || stopUpdate) return;
  // Scaled time: a panel that stops play stops the timer too.
  timeSinceLastAd = Time::Now() - lastAdTime;
  // `once` limits the check to one per interval; without it, the failure would be reported on
  // every frame up to the break.
  if (timeSinceLastAd >= adLoadCheckTimer && !once) {
    once = true;
    if (!IsAnyInterstitialLoaded()) {
      LoadInterSendFailEvent();
      SendDesignEvent("CheckLoadAd");
    }
  }
  if (timeSinceLastAd >= static_cast<float>(AdsManager::adShowTimerThreshold.Get()) && !onlyOnce) {
    onlyOnce = true;
    ShowAd("AdBreak");
  }
}

void AdBreaksController::ShowAd(std::string_view placement) {
  AdsManager::adPlacement = std::string(placement);
  // Each way out of Break goes through ResetAdBreak, which clears this again. A new way out must
  // do so too, or the timer stays held.
  stopUpdate = true;
  breakRoutine.Restart(*this, Break(std::string(placement)));
}

// Takes the placement by value, so that the text lives in the routine across its waits.
Routine AdBreaksController::Break(std::string placement) {
  if (GameConstants::tutAdLimit) {
    ResetAdBreak();
    co_return;
  }
  if (!IsAnyInterstitialLoaded()) {
    LoadInterSendFailEvent();
    ResetAdBreakToShortTimeFail();
    co_return;
  }
  // Only the timer's own break gets the countdown; other placements were asked for and go straight
  // to the ad.
  if (placement != "AdBreak") {
    ResetAdBreak();
    ShowAdFinally(placement);
    co_return;
  }
  showingAdPanel->SetActive(true);
  // The count was filled by the last ResetTimerInd. From 3 it writes 3, 2, 1 and 0 over three
  // seconds; from 0 the loop is skipped.
  while (counterTime > 0) {
    UpdateTimerText();
    const Seconds second(1);
    co_await second;
    --counterTime;
    UpdateTimerText();
  }
  ResetTimerInd();
  // The restart at the end of ShowAdFinally stops this routine, so nothing may follow it here.
  ShowAdFinally("AdBreak");
}

void AdBreaksController::ShowAdFinally(std::string_view placement) {
  // Asked again, since the answer may have changed during the countdown.
  if (IsAnyInterstitialLoaded()) {
    const bool shown = Ads()->ShowInterstitial();
    // The normal interval returns even when ShowInterstitial reports that it showed nothing.
    AdsManager::adShowTimerThreshold = currentThreshold = originalThreshold;
    // A break at which only the second network had an ad shows nothing, and so reports no show.
    if (shown) SendDesignEvent(fmt::format("{}_Interstitial_Show", placement));
  } else {
    LoadInterSendFailEvent();
    AdsManager::adShowTimerThreshold = currentThreshold = onFailThreshold;
  }
  ResetAdBreak();
}

void AdBreaksController::ResetAdBreak() {
  // Saved for ResetAdBreakToShortTimeAfterRewarded. timeSinceLastAd itself is not cleared here;
  // the next running OnFrame works it out from the new lastAdTime.
  timeSinceLastAdCashed = timeSinceLastAd;
  stopUpdate = onlyOnce = once = false;
  lastAdTime = Time::Now();
  ResetTimerInd();
  breakRoutine.Stop();
}

void AdBreaksController::ResetAdBreakToShortTimeFail() {
  AdsManager::adShowTimerThreshold = currentThreshold = onFailThreshold;
  ResetAdBreak();
}

// Chooses by the stretch before the last restart, not the one now running. With 40 s after a
// rewarded ad and 120 s normally, a saved stretch of 50 s gives 40 and one of 30 s gives 120.
void AdBreaksController::ResetAdBreakToShortTimeAfterRewarded() {
  const int64_t afterRewarded = AdsManager::adShowTimerAfterRewThreshold;
  const int64_t threshold =
      timeSinceLastAdCashed >= static_cast<float>(afterRewarded) ? afterRewarded : originalThreshold;
  AdsManager::adShowTimerThreshold = currentThreshold = threshold;
  ResetAdBreak();
}

// Switched off, it leaves the timer running on. Switched on, it restarts the timer whether or not
// an ad was ready.
void AdBreaksController::ShowDirectAd(bool isSwitchedOn, std::string_view designEvent) {
  if (!isSwitchedOn) return;
  if (IsAnyInterstitialLoaded()) {
    if (Ads()->ShowInterstitial()) SendDesignEvent(designEvent);
  } else {
    LoadInterSendFailEvent();
  }
  ResetAdBreak();
}

void AdBreaksController::ShowDirectAd_ResetTimer() {
  ShowDirectAd(AdsManager::showTutAd, "DirectAfterTut_Interstitial_Show");
}

void AdBreaksController::ShowDirectSleepAd_ResetTimer() {
  ShowDirectAd(AdsManager::showSleepAd, "Sleep_Interstitial_Show");
}

void AdBreaksController::ShowDirectNegotiateAd_ResetTimer() {
  ShowDirectAd(AdsManager::showNegotiateAd, "Negotiate_Interstitial_Show");
}

// Lighter than ResetAdBreak: the saved stretch, the countdown panel and a running break routine
// are left alone.
void AdBreaksController::ResetTimer() {
  stopUpdate = onlyOnce = once = false;
  lastAdTime = Time::Now();
}

void AdBreaksController::LoadInterSendFailEvent() const {
  if (AnalyticsManager::Instance) AnalyticsManager::Instance->Send_InterstitialFailEvent();
}

void AdBreaksController::UpdateTimerText() {
  countdownText->SetText(fmt::format("{} {}", adTimerInstStr, counterTime));
}

void AdBreaksController::ResetTimerInd() {
  showingAdPanel->SetActive(false);
  // Refilled here, so that the next countdown starts from the full count.
  counterTime = InstShowSeconds;
  UpdateTimerText();
}

}  // namespace quillory
