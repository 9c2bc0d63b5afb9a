/*
 * Drives the lunch countdown frame by frame and writes it to the HUD. On the way down it passes
 * two marks: the lunch guard's departure, once per countdown, and the end, when the day is marked
 * as triggered and the panel slides out.
 */
#include "prison/lunch/LunchTimer.h"

#include <algorithm>

#include "core/panels/UICanvases.h"
#include "core/prefs/PrefsManager.h"
#include "core/registry/ReferenceManager.h"
#include "core/state/GameConstants.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/text/Label.h"
#include "prison/clock/ClockText.h"
#include "prison/clock/DayManager.h"
#include "prison/guard/AlertVignette.h"
#include "prison/guard/GuardManager.h"
#include "prison/guard/GuardRules.h"
#include "prison/guard/GuardTimer.h"
#include "prison/lunch/LunchGuardController.h"
#include "prison/lunch/LunchManager.h"
#include "prison/lunch/LunchTimerUICanvas.h"
#include "prison/lunch/LunchTimes.h"

namespace quillory {
namespace {

AlertVignette& Alert() { return *Registry().GuardManager->guardTimer->alertVignette; }

}  // namespace

void LunchTimer::OnWake() {
  // Converted in place, so this may run only once: 41 becomes 0.683 and 20 becomes 0.333.
  lunchTimerDuration = HoursOf(lunchTimerDuration);
  triggerLunchGuard = HoursOf(triggerLunchGuard);
}

void LunchTimer::OnStart() {
  Registry().GuardManager->UpdateGuardReturnTime(0, true);
  TakeRefs();
}

void LunchTimer::TakeRefs() {
  lunchTimerUICanvas = Registry().UICanvases->lunchTimerUICanvas;
  dayManager = Registry().DayManager;
  lunchManager = Registry().LunchManager;
}

void LunchTimer::ResetTimer() {
  isWorking = false;
  lunchGuardTriggered = false;
  // A day of 1200 seconds would give 24 / 1200 = 0.02 game hours a second.
  timeDecrement = 24 / Registry().DayManager->dayDuration;
}

void LunchTimer::StartTimerAt(float hours) {
  // The lunch manager may start a lunch from its own start step, before this one's.
  if (!lunchTimerUICanvas) TakeRefs();
  ResetTimer();
  remainingTime = std::max(hours, 0.f);
  isWorking = true;
  remainingTime = std::max(remainingTime - timeDecrement * Time::Delta(), 0.f);
  // A slide-out still waiting from an earlier StopTimer would hide the panel that is shown next.
  slideOut.Stop();
  lunchTimerUICanvas->lunchTimerPanel->SetActive(true);
  lunchTimerUICanvas->lunchTimerPanelAnim->Play("SlideIn");
  RefreshText();
}

void LunchTimer::SetTimerAt(float hours) {
  if (!lunchTimerUICanvas) TakeRefs();
  ResetTimer();
  remainingTime = std::max(hours, 0.f);
  RefreshText();
}

void LunchTimer::StopTimer() {
  isWorking = false;
  // Zero at once, so LunchManager::isLunchTimerActive turns false while the panel stays on for
  // another 1.5 seconds.
  remainingTime = 0;
  slideOut.Restart(*this, SlideOut());
}

Routine LunchTimer::SlideOut() {
  co_await Seconds(1);
  lunchTimerUICanvas->lunchTimerPanelAnim->Play("SlideOut");
  co_await Seconds(0.5f);
  lunchTimerUICanvas->lunchTimerPanel->SetActive(false);
}

void LunchTimer::OnFrame() {
  // A mini-game or an unfinished tutorial holds the countdown still and does not end it.
  if (PrefsManager::tutorialCompleted == 0 || GameConstants::isPlayingMiniGame || !isWorking) return;
  remainingTime = std::max(remainingTime - timeDecrement * Time::Delta(), 0.f);
  RefreshText();
  // However long the frame, the lunch guard sets out once.
  if (!lunchGuardTriggered && remainingTime <= triggerLunchGuard + kLunchGuardMarkSlack) {
    lunchGuardTriggered = true;
    LunchGuardController& lunchGuard = *lunchManager->lunchGuardController;
    lunchGuard.object.SetActive(true);
    lunchGuard.TriggerOpenCellsRoutine();
    lunchManager->SetLunchMesh(true);
    Alert().StartAlertCheck_LunchTimer();
  }
  // The limit of 0.015 game hours is 54 game seconds; what is left below it is dropped.
  if (remainingTime > kLunchCountdownOverAt) return;
  remainingTime = 0;
  lunchManager->MarkTriggered();
  StopTimer();
  Alert().StopAlertCheck();
}

void LunchTimer::RefreshText() const { lunchTimerUICanvas->lunchTimerText->SetText(CountdownText(remainingTime)); }

}  // namespace quillory
