/*
 * Moves the game's clock on each frame and sets off morning, sleep time and midnight as it passes
 * them, with the two day flags in GameConstants keeping each from repeating. A new day comes
 * either from the clock at midnight or from the sleep routine; both store the day and time and
 * then initialise from what was stored. Sleeping stops the clock, and initialising starts it
 * again.
 */
#include "prison/clock/DayManager.h"

#include "core/hints/HintCanvas.h"
#include "core/interaction/InteractionManager.h"
#include "core/panels/UICanvases.h"
#include "core/player/PlayerController.h"
#include "core/prefs/PrefsManager.h"
#include "core/registry/EventManager.h"
#include "core/registry/ReferenceManager.h"
#include "core/state/GameConstants.h"
#include "engine/app/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "prison/clock/ClockText.h"
#include "prison/clock/DayNightSunCycle.h"
#include "prison/clock/DayUICanvas.h"
#include "prison/guard/AlertVignette.h"
#include "prison/guard/GuardManager.h"
#include "prison/guard/GuardTimer.h"
#include "prison/inmates/PrisonersManager.h"
#include "prison/tools/BedInteractable.h"
#include "services/ads/AdBreaksController.h"
#include "services/ads/AdsManager.h"
#include "services/rateus/RateUsManager.h"
#include "services/reporting/Reports.h"

namespace quillory {
namespace {

// Used when the days are reset; a different `startTime` set on the component does not change it.
constexpr float kFirstMorning = 5;

/// In one flush: a game killed between two would find the new day at the old evening's time, and skip a day.
void StoreDayAndTime(int day, float time) {
  // The time goes in first, by its key, so that the flush that comes with the day takes both.
  Preferences::Current().SetFloat(PrefsManager::timeOfDay.key, time);
  PrefsManager::currentDay = day;
}

}  // namespace

void DayManager::OnStart() {
  Registry().UICanvases->sleepBttn->onClick.Subscribe(*this, &DayManager::OnSleepPressed);
  InitializeDay();
}

void DayManager::InitializeDay() {
  stopTime = false;
  GameConstants::isDayActive = true;
  GameConstants::isDayEnded = false;
  // Must come before the displays and the sky, which read `timeOfDay`.
  LoadDaysData();
  UpdateDayDisplay();
  UpdateTimeDisplayAMPM();
  UpdateDayStatus();
  dayNightSunCycle->InitializeCycle();
}

void DayManager::OnFrame() {
  if (stopTime || GameConstants::isPlayingMiniGame || PrefsManager::tutorialCompleted == 0) return;
  // With a `dayDuration` of 120, a second adds 0.2 game hours. The duration must not be 0.
  timeOfDay += 24 / dayDuration * Time::Delta();
  UpdateTimeDisplayAMPM();
  UpdateDayStatus();
  PassDailyMoments();
}

// The checks run in the order of the clock and do not exclude each other. After midnight the time
// is 0 and the day flag is set, so the next frame's first check turns it to night; the second then
// waits until the clock is past `startTime`.
void DayManager::PassDailyMoments() {
  // The start time itself is day, or a morning that begins with the game paused would begin twice.
  if (GameConstants::isDayActive && timeOfDay < startTime) {
    Debug("NIGHT IN PROGRESS!");
    GameConstants::isDayActive = false;
  }
  if (!GameConstants::isDayActive && timeOfDay > startTime && timeOfDay < sleepTime) {
    Debug("NEW MORNING!");
    GameConstants::isDayActive = true;
    WakeThePrison();
    Registry().InteractionManager->ResetRaycast();
  }
  // The ended flag lets this run once a day; InitializeDay clears it.
  if (!GameConstants::isDayEnded && timeOfDay >= sleepTime) {
    Debug("Day SLEEP TIME REACHED!");
    GameConstants::isDayActive = false;
    GameConstants::isDayEnded = true;
    SleepTimeReached();
  }
  // Not an alternative to the check above: a stored time of exactly 24 is accepted on loading, and
  // then sleep time and the new day both run in one frame.
  if (GameConstants::isDayEnded && timeOfDay >= endTime) {
    Debug("Day END TIME REACHED!");
    StartNewDay();
  }
}

// Runs from the clock when a night is played through, and from the sleep routine when it is slept
// through.
void DayManager::WakeThePrison() {
  GuardManager& guard = *Registry().GuardManager;
  guard.ResetGuardDataTo_NormalRound();
  guard.InitializeGuard(true);
  Registry().PrisonersManager->InitializePrisoners();
  EventManager::ToggleFoodOnPlate(true);
  if (PrefsManager::currentDay == 2 && Registry().RateUsManager) Registry().RateUsManager->ShowRateUs();
}

void DayManager::SleepTimeReached() {
  Registry().GuardManager->OnDayEnded();
  Registry().PrisonersManager->OnSleepTimeReached();
  Registry().GuardManager->guardTimer->alertVignette->StopAlertCheck();
  Registry().InteractionManager->ResetRaycast();
  ReportDesignEvent(fmt::format("Day_SLEEP_Time_Reached_{}", PrefsManager::currentDay.Get()));
}

void DayManager::StartNewDay() { BeginDay(PrefsManager::currentDay + 1, 0); }

void DayManager::StartNewMorning() {
  // Midnight may already have counted the day. Going to bed at 23 on day 3 wakes him on day 4;
  // going to bed at 2 on day 4 also wakes him on day 4.
  BeginDay(PrefsManager::currentDay + (SleptBeforeNewDayStarted ? 1 : 0), startTime);
}

void DayManager::BeginDay(int day, float time) {
  // Stored first, because InitializeDay loads the time back from the preferences and would
  // otherwise take up the old one.
  StoreDayAndTime(day, time);
  InitializeDay();
  if (AdsManager::Instance) AdsManager::Instance->ShowBanner();
  ReportDesignEvent(fmt::format("Day_StartNewDay_{}", day));
}

void DayManager::ResetDays() {
  StoreDayAndTime(1, kFirstMorning);
  InitializeDay();
}

void DayManager::OnSleepPressed() {
  // A second press during the sleep would restart the routine halfway through.
  if (sleep.IsRunning()) return;
  const UICanvases& canvases = *Registry().UICanvases;
  if (GameConstants::isDirtInHand())
    return canvases.hintCanvas->ShowTopHint("Dispose off the dirt first!", false, true);
  if (GameConstants::IsToolInHand()) return canvases.hintCanvas->ShowTopHint("Hide the tool first!", false, true);

  // The refusals above come before this, so a refused press leaves the clock running. From here it
  // must stand still: if midnight passed during the fade, the day would be counted there and again
  // in StartNewMorning.
  stopTime = true;
  // Noted now, because the new morning overwrites the time.
  SleptBeforeNewDayStarted = timeOfDay >= sleepTime;
  Registry().BedInteractable->SetInteractable(false);
  canvases.sleepBtn->SetActive(false);
  sleep.Restart(*this, Sleep());
  canvases.VibrateAndSoundBttn(true);
  ReportDesignEvent("SleepPressed");
  if (AdsManager::Instance) AdsManager::Instance->adBreaksController->ShowDirectSleepAd_ResetTimer();
}

// Fades to black, moves the player and changes the day behind the black, then fades back in. The
// controls stay frozen until the second fade is over.
Routine DayManager::Sleep() {
  const Ref<UICanvases> canvases = Registry().UICanvases;
  canvases->fadeCanvas->SetActive(true);
  Registry().PlayerController->FreezePlayer();
  // FadeTo starts from the present alpha, so the first fade needs a clear image.
  canvases->fadeImage->color.a = 0;
  FadeTo(1);
  canvases->sleepAnimation->SetActive(true);
  co_await Seconds(sleepAnimWait);

  // Not ReSetPlayerPosition, which ends by handing the controls back.
  Registry().PlayerController->TakePlayerTo(*playerWakeUpPos);
  co_await Seconds(fadeDuration);

  canvases->sleepAnimation->SetActive(false);
  // This also lets the clock run again, while the picture is still fading in.
  StartNewMorning();
  FadeTo(0);
  co_await Seconds(fadeDuration);

  canvases->fadeCanvas->SetActive(false);
  Registry().PlayerController->UnFreezePlayer();
  canvases->hintCanvas->ShowWarningHint("NEW MORNING!", false, true);
  Registry().BedInteractable->SetInteractable(true);
  // The clock will not do this by itself: StartNewMorning has already set the day flag, so the
  // morning check in PassDailyMoments is skipped.
  WakeThePrison();
}

void DayManager::FadeTo(float alpha) {
  const Ref<Image> image = Registry().UICanvases->fadeImage;
  Tween::Value(*this, image->color.a, alpha, fadeDuration, [image](float now) {
    image->color.a = now;
  }).Eased(Ease::Linear);
}

int DayManager::GetCurrentReportingDay() const { return PrefsManager::currentDay; }

void DayManager::UpdateTimeDisplayAMPM() const {
  Registry().UICanvases->timeDisplayText->SetText(ClockTextAMPM(timeOfDay));
}

void DayManager::UpdateTimeDisplay_24Hours() const {
  Registry().UICanvases->timeDisplayText->SetText(ClockText24Hours(timeOfDay));
}

void DayManager::UpdateDayDisplay() const {
  Registry().UICanvases->dayDisplayText->SetText(fmt::format("{:02}", PrefsManager::currentDay.Get()));
}

void DayManager::UpdateDayStatus() {
  const DayUICanvas& strip = *Registry().UICanvases->dayUICanvas;
  const DayStatus& status = strip.StatusAt(timeOfDay);
  // Compares addresses, which works because StatusAt returns one of the strip's own members. The
  // strip is redrawn just when the stretch changes, and on the first call, when the pointer is
  // still null.
  if (&status == currentStatus) return;
  currentStatus = &status;
  strip.Show(status);
  Debug("[DayManager] Status changed to: " + status.statusName);
}

void DayManager::LoadDaysData() {
  const float stored = PrefsManager::timeOfDay;
  // A stored time outside 0 to `endTime` counts as none, and the day starts at `startTime`.
  timeOfDay = stored >= 0 && stored <= endTime ? stored : startTime;
}

void DayManager::SaveDaysData() const { PrefsManager::timeOfDay = timeOfDay; }

void DayManager::OnPause(bool paused) {
  // Between the starts of days, this is where the running time gets stored.
  if (paused) SaveDaysData();
}

void DayManager::Debug(std::string_view message) const {
  if (isDebug) Log::Error("{}", message);
}

}  // namespace quillory
