/*
 * Decides from the day and the clock when lunch starts and ends, and switches doors, guards,
 * inmates and hall to match. OnStart works out the time limits, shuts everything, then either
 * restores a lunch under way or checks whether the countdown is due. OnFrame repeats that check,
 * starts afresh on a new day and wraps lunch up. The day of each event is kept in Preferences, so
 * a finished countdown or wrap-up is not repeated after a restart, while two flags in memory guard
 * the running session.
 */
#include "prison/lunch/LunchManager.h"

#include <cmath>

#include "core/prefs/PrefsManager.h"
#include "core/registry/ReferenceManager.h"
#include "core/save/SaveData.h"
#include "engine/app/Log.h"
#include "engine/storage/Preferences.h"
#include "minigames/MiniGameUIManager.h"
#include "prison/clock/DayManager.h"
#include "prison/guard/AlertVignette.h"
#include "prison/guard/GuardAnimatorController.h"
#include "prison/guard/GuardController.h"
#include "prison/guard/GuardManager.h"
#include "prison/guard/GuardTimer.h"
#include "prison/guard/PlayerBoundsChecker.h"
#include "prison/guard/PlayerCellDoor.h"
#include "prison/inmates/PrisonersManager.h"
#include "prison/lunch/LunchGuardAnimatorController.h"
#include "prison/lunch/LunchGuardController.h"
#include "prison/lunch/LunchSitPosManager.h"
#include "prison/lunch/LunchTimer.h"
#include "prison/lunch/PrisonerCellDoor.h"

namespace quillory {
namespace {

constexpr std::string_view kLastTriggeredDay = "lastLunchTriggeredDay";
constexpr std::string_view kLastWrapUpDay = "lastLunchWrapUpDay";
constexpr float kShowCardsDelay = 0.5f;     ///< Seconds after the lunch guard is put at his post.
constexpr float kCloseLunchAreaDelay = 20;  ///< Seconds after the wrap-up: the inmates are on their way back.

// Clamped first so that a channel fits two hex digits: 0.5 becomes 128 and 1.2 becomes 255.
int Channel(float value) { return static_cast<int>(std::lround(std::clamp(value, 0.f, 1.f) * 255)); }

void WriteDay(std::string_view key, int day) {
  Preferences& store = Preferences::Current();
  store.SetInt(key, day);
  store.Flush();
}

}  // namespace

void LunchManager::OnStart() {
  refMan = Registry();
  guardManager = refMan->GuardManager;
  prisonersManager = refMan->PrisonersManager;
  dayManager = refMan->DayManager;
  isDebugActive = isDebug;

  // Needed before the clock is compared below: 11:20 becomes 680 / 60 = 11.33, and 14:30 becomes
  // 14.5.
  lunchTriggerTimeOfDay = TimeOfDayOf(lunchTriggerHourMinTime);
  maxLunchTriggerTimeOfDay = TimeOfDayOf(maxLunchTriggerHourMinTime);
  lunchEndTimeOfDay = TimeOfDayOf(lunchEndHourMinTime);
  startedThisDayRuntime = false;
  wrapUpTriggeredThisSession = false;
  LoadLastTriggeredDay();
  LoadLastWrapUpDay();
  cachedDay = PrefsManager::currentDay;
  dayManager->timeOfDay = PrefsManager::timeOfDay;
  // Must run before the branches, because DirectlyActivateLunch opens the same doors and shows the
  // same hall that this shuts.
  ShutEverything();

  const float now = dayManager->timeOfDay;
  // With the default times a saved clock of 13 falls here, and lunch is restored without a
  // countdown even if the day is already marked. At 11.5 the countdown may be due instead; at 11
  // or 15 neither happens.
  if (now >= maxLunchTriggerTimeOfDay && now < lunchEndTimeOfDay) {
    SendDebug("Lunch is under way");
    DirectlyActivateLunch();
    MarkTriggered();
    startedThisDayRuntime = true;
  } else {
    TriggerIfDue(now);
  }
}

void LunchManager::ShutEverything() const {
  lunchGuardController->SetAllPrisonerCellDoors(false);
  lunchCellDoor->CloseDoor(false);
  lunchSitPosManager->ResetAllSeats();
  guardManager->StopLunchToolArrestRoutine();
  SetLunchMesh(false);
}

void LunchManager::OnFrame() {
  // The session flags belong to one day. Left standing, yesterday's true would hold back today's
  // lunch and wrap-up.
  if (PrefsManager::currentDay != cachedDay) {
    cachedDay = PrefsManager::currentDay;
    startedThisDayRuntime = false;
    wrapUpTriggeredThisSession = false;
    PrefsManager::isLunchActive = 0;
    PrefsManager::chefLunch = 0;
    LoadLastTriggeredDay();
    LoadLastWrapUpDay();
  }
  const float now = dayManager->timeOfDay;
  TriggerIfDue(now);
  // Every day, whether lunch took place or not.
  if (lastWrapUpDay != cachedDay && !wrapUpTriggeredThisSession && now >= lunchEndTimeOfDay) {
    wrapUpTriggeredThisSession = true;
    WrapUpLunch();
    MarkWrapUpTriggered();
  }
}

void LunchManager::TriggerIfDue(float timeOfDay) {
  // During a countdown the saved mark is not written yet, so startedThisDayRuntime is what stops
  // later frames from starting it over. A restart loses that flag, and a full countdown begins
  // again if the clock is still inside the window.
  if (lastTriggeredDay == cachedDay || startedThisDayRuntime) return;
  if (timeOfDay < lunchTriggerTimeOfDay || timeOfDay >= maxLunchTriggerTimeOfDay) return;
  startedThisDayRuntime = true;
  ActivateLunchTimer();
}

bool LunchManager::isLunchTimerActive() const { return lunchTimer->remainingTime > 0; }

void LunchManager::ActivateLunchTimer() {
  SendDebug("The lunch countdown starts");
  PrefsManager::isLunchActive = 1;
  guardManager->DisablePlayerDoorInteractable();
  guardManager->guardTimer->StopTimer(false);
  guardManager->guardTimer->alertVignette->StopAlertCheck();
  guardManager->ResetGuardDataTo_ShortRound();
  // The duration is in game hours only once LunchTimer::OnWake has converted it: 41 minutes give
  // 0.683.
  lunchTimer->StartTimerAt(lunchTimer->lunchTimerDuration);
  if (prisonersManager) prisonersManager->OnLunchTimerStarted();
  guardManager->PrimaryGuard_DirectLeave_Lunch();
}

void LunchManager::DirectlyActivateLunch() {
  PrefsManager::isLunchActive = 1;
  guardManager->guardTimer->StopTimer(false);
  guardManager->guardTimer->alertVignette->StopAlertCheck();
  guardManager->ResetGuardDataTo_ShortRound();
  lunchCellDoor->OpenDoor(false);
  lunchGuardController->SetAllPrisonerCellDoors(true);
  guardManager->playerCellDoor->OpenDoor(false, true);
  guardManager->DisablePlayerDoorInteractable();
  SetLunchMesh(true);
  // No countdown is started on this way, so no time is left on the timer and the call does not
  // turn back at its first line.
  ActivateSecondaryGuardAtLunch();
  if (prisonersManager) prisonersManager->MoveAllToLunchTableDirectly();
  ActivatePrimaryGuardAtLunch();
}

void LunchManager::ActivatePrimaryGuardAtLunch() const {
  GuardController& guard = *guardManager->guardController;
  guard.TakeToLunchPosition();
  guard.object.SetActive(true);
  guard.animatorController->SetAnimatorTo_Idle();
  guardManager->StartLunchToolArrestRoutine();
}

void LunchManager::ActivateSecondaryGuardAtLunch() {
  // While time remains he may be on his round of the cells, and placing him at his post would
  // break it off.
  if (isLunchTimerActive()) return;
  LunchGuardController& guard = *lunchGuardController;
  guard.TakeToLunchPosition(*guard.lunchStandbyPosition);
  guard.object.SetActive(true);
  guard.animatorController->SetAnimatorTo_Idle();
  CallAfter("ShowLunchCards", kShowCardsDelay, [this] { ShowLunchCards(); });
}

// One step per call, the first not yet shown: flags 1, 0 and 0 lead to the boss cards. With all
// three set nothing happens.
void LunchManager::ShowLunchCards() {
  LunchGuardController& guard = *lunchGuardController;
  if (PrefsManager::isLunchCardsShown == 0) return guard.ShowLunchCards();
  if (PrefsManager::isMeetTheBossCardsShown == 0) return guard.ShowMeetTheBossCards();
  if (PrefsManager::isLunchDirLineShown == 0) return guard.ShowLunchDirectiveLine();
}

void LunchManager::SetLunchMesh(bool state) const {
  for (const Link<SceneObject>* each :
       {&bossGO, &chefGO, &vendingMachineGO, &lunchMeshGO, &sitTablesGO, &miniGamesGO}) {
    (*each)->SetActive(state);
  }
}

void LunchManager::WrapUpLunch() {
  SendDebug("Lunch is over");
  PrefsManager::isLunchActive = 0;
  // The inmates are sent off before the delayed door check is booked, since CloseDoorsOfThoseHome
  // goes by who is returning at that moment.
  if (prisonersManager) prisonersManager->MoveAllToPrisonCells();
  guardManager->StopLunchToolArrestRoutine();
  guardManager->guardController->object.SetActive(false);
  guardManager->ResetGuardDataTo_ShortestRound();
  guardManager->InitializeGuard(false);
  CallAfter("StartCheckCloseLunchAreaDoorRoutine", kCloseLunchAreaDelay,
            [this] { StartCheckCloseLunchAreaDoorRoutine(); });
  if (MiniGameUIManager::Instance) MiniGameUIManager::Instance->CloseChoicePanels();
}

void LunchManager::StartCheckCloseLunchAreaDoorRoutine() {
  lunchGuardController->CloseDoorsOfThoseHome();
  hallDoorRoutine.Restart(*this, CloseLunchAreaDoorOnceBack());
}

// The wait has no time limit: while the player stays out, this routine leaves the hall door open
// and the hall and lunch guard in place.
Routine LunchManager::CloseLunchAreaDoorOnceBack() {
  co_await Until([] { return Registry().PlayerBoundsChecker->isPlayerInCell(); });
  lunchCellDoor->CloseDoor(true);
  lunchGuardController->object.SetActive(false);
  SetLunchMesh(false);
}

void LunchManager::MarkTriggered() {
  lastTriggeredDay = PrefsManager::currentDay;
  WriteDay(kLastTriggeredDay, lastTriggeredDay);
}

void LunchManager::MarkWrapUpTriggered() {
  lastWrapUpDay = PrefsManager::currentDay;
  WriteDay(kLastWrapUpDay, lastWrapUpDay);
}

// With nothing stored the result is -1, the field's own starting value, which stands for no lunch
// so far.
void LunchManager::LoadLastTriggeredDay() { lastTriggeredDay = Preferences::Current().GetInt(kLastTriggeredDay, -1); }

void LunchManager::LoadLastWrapUpDay() { lastWrapUpDay = Preferences::Current().GetInt(kLastWrapUpDay, -1); }

// The deleted marks count once OnStart runs again, as the fields in memory keep their old days.
// The default 11.3 is 11:18, two game minutes before the default trigger.
void LunchManager::ReadyForLunchTesting() const {
  PrefsManager::timeOfDay = lunchDebugTimeOfDay;
  PrefsManager::isLunchActive = 0;
  PrefsManager::chefLunch = 0;
  PrefsManager::isDoorOpen = debugIsPlayerDoorOpen;
  PrefsManager::isLunchCardsShown = 0;
  PrefsManager::isMeetTheBossCardsShown = 0;
  PrefsManager::isLunchDirLineShown = 0;
  Preferences& store = Preferences::Current();
  store.DeleteKey(kLastTriggeredDay);
  store.DeleteKey(kLastWrapUpDay);
  store.Flush();
  SaveData& files = saveDataDebug ? *saveDataDebug : *SaveData::Instance();
  files.SaveIntoJsonGuardData({debugPrimaryGuardState, debugPrimaryGuardTime});
}

void LunchManager::SendDebug(std::string_view text) const {
  if (!isDebug) return;
  Log::Error("<color=#{:02X}{:02X}{:02X}>LUNCH MANAGER =></color> {}: On Day : {}", Channel(debugPrefixColor.r),
             Channel(debugPrefixColor.g), Channel(debugPrefixColor.b), text, PrefsManager::currentDay.Get());
}

}  // namespace quillory
