/*
 * Counts down the game hours until the guard's next visit and shows them on the screen panel and
 * the 3D panel. StartTimerAt begins a countdown, OnFrame lowers it and rings one warning, and at
 * the end GuardManager sends the guard. AddTime lets the player buy a delay while the countdown
 * runs. The waits are converted to hours in OnWake, before the other methods use them.
 */
#include "prison/guard/GuardTimer.h"

#include <algorithm>

#include "core/hints/HintCanvas.h"
#include "core/panels/UICanvases.h"
#include "core/prefs/PrefsManager.h"
#include "core/registry/ReferenceManager.h"
#include "core/sound/SoundManager.h"
#include "core/state/GameConstants.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "prison/clock/ClockText.h"
#include "prison/clock/DayManager.h"
#include "prison/guard/AlertVignette.h"
#include "prison/guard/GuardManager.h"
#include "prison/guard/GuardRules.h"
#include "prison/guard/GuardTimerUICanvas.h"
#include "services/reporting/Reports.h"

namespace quillory {

// These fields are overwritten in place, so the conversion must run only once. The warning
// threshold also ends up in game hours, whatever its name says: 30 in the scene becomes 0.5.
void GuardTimer::OnWake() {
  guardReturnTime = HoursOf(guardReturnTime);
  guardReturnTimeAfterSell = HoursOf(guardReturnTimeAfterSell);
  guardReturnTimeAfterLunch = HoursOf(guardReturnTimeAfterLunch);
  warningThresholdMinutes = HoursOf(warningThresholdSeconds);
}

void GuardTimer::OnStart() {
  // Replaces the wait set in the scene with the stored one, which includes the minutes added by
  // decor.
  Registry().GuardManager->UpdateGuardReturnTime(0, true);
  guardTimerUICanvas->addTimeBtn->onClick.Subscribe(*this, &GuardTimer::AddTime);
}

void GuardTimer::ResetTimer() {
  alertVignette->StopAlertCheck();
  isWorking = false;
  warningTriggered = false;
  // Game hours that pass per unit of Time::Delta: a dayDuration of 12 gives 2.
  timeDecrement = 24 / Registry().DayManager->dayDuration;
}

void GuardTimer::StartTimerAt(float hours) {
  ResetTimer();
  isWorking = true;
  remainingTime = std::max(hours - timeDecrement * Time::Delta(), 0.f);
  // A slide-out still pending from the last countdown would otherwise hide the panel just shown.
  slideOut.Stop();
  const GuardTimerUICanvas& hud = *guardTimerUICanvas;
  hud.guardTimerPanel->SetActive(true);
  hud.guardTimerPanelAnim->Play("SlideIn");
  guardTimer3DPanel->SetActive(true);
  RefreshText();
}

void GuardTimer::SetTimerAt(float hours) {
  ResetTimer();
  remainingTime = std::max(hours, 0.f);
  RefreshText();
}

void GuardTimer::StopTimer(bool animatedExit) {
  isWorking = false;
  if (animatedExit) return slideOut.Restart(*this, SlideOut());
  slideOut.Stop();
  guardTimerUICanvas->guardTimerPanel->SetActive(false);
  guardTimer3DPanel->SetActive(false);
}

Routine GuardTimer::SlideOut() {
  co_await Seconds(1);
  guardTimerUICanvas->guardTimerPanelAnim->Play("SlideOut");
  co_await Seconds(0.5f);
  guardTimerUICanvas->guardTimerPanel->SetActive(false);
}

void GuardTimer::OnFrame() {
  // The countdown stands still during a mini-game and resumes from the same value.
  if (PrefsManager::tutorialCompleted == 0 || GameConstants::isPlayingMiniGame || !isWorking) return;
  remainingTime = std::max(remainingTime - timeDecrement * Time::Delta(), 0.f);
  RefreshText();
  if (!warningTriggered && remainingTime <= warningThresholdMinutes) {
    warningTriggered = true;
    // Whoever is in a safe zone when the bell would ring hears nothing until the next countdown.
    if (!GameConstants::isInSafeZone) {
      Registry().SoundManager->PlayGuardWarningBell();
      alertVignette->StartAlertCheck();
    }
  }
  // The visit starts slightly before zero, at 0.015 hours. StopTimer clears isWorking, so the next
  // frame does not send the guard again.
  if (remainingTime > kRoundDueAt) return;
  remainingTime = 0;
  StopTimer(true);
  Registry().GuardManager->SendDebug("Guard Round Time Reached.");
  Registry().GuardManager->WalkToPlayerCell();
}

void GuardTimer::AddTime() {
  Registry().UICanvases->VibrateAndSoundBttn(true);
  // Once the guard is on his way, time bought would only be thrown away at his visit.
  if (PrefsManager::tutorialCompleted == 0 || !isWorking) return;
  if (PrefsManager::playerCash < static_cast<float>(timeAddCost)) {
    return Registry().UICanvases->hintCanvas->ShowWarningHint("Not Enough Cash!", true, true);
  }
  // Buying time rearms the warning. With a threshold of 0.5 and 0.2 hours left, buying 30 minutes
  // gives 0.7, and the bell can ring again on the way down. If the total is still under the
  // threshold, the warning triggers on the next counted frame.
  remainingTime += HoursOf(timeAddValue);
  PrefsManager::playerCash -= static_cast<float>(timeAddCost);
  alertVignette->StopAlertCheck();
  warningTriggered = false;
  ReportSpend(timeAddCost, Money::Cash, "GuardAddTime");
}

void GuardTimer::RefreshText() const {
  const std::string text = CountdownText(remainingTime);
  guardTimerUICanvas->guardReturnTimeText->SetText(text);
  guardReturnTime3DText->SetText(text);
}

}  // namespace quillory
