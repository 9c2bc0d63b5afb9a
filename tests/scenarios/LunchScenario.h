#pragma once

#include "core/movers/MoveOnPath.h"
#include "core/movers/MoveToTarget.h"
#include "prison/guard/PlayerCellDoor.h"
#include "prison/lunch/DirectiveLineManager.h"
#include "prison/lunch/LunchGuardController.h"
#include "prison/lunch/LunchManager.h"
#include "prison/lunch/LunchTimer.h"
#include "prison/lunch/LunchTimerUICanvas.h"
#include "prison/lunch/OpenPlayerCellAction.h"
#include "prison/lunch/OpenPrisonerCellAction.h"
#include "prison/lunch/PrisonerCellDoor.h"
#include "prison/outcome/CaughtUICanvas.h"
#include "prison/tools/BedInteractable.h"
#include "scenarios/InmateScenario.h"

namespace quillory {

/// The gameplay scene about lunch time, with shortcuts through the lunch countdown.
class LunchScenario : public InmateScenario {
 public:
  static constexpr float kTriggerHour = 11 + 20 / 60.f;
  static constexpr float kRoundOfTheCells = 40;  ///< Seconds that the lunch guard's round takes at most.

  LunchManager& Lunch() { return *Game().LunchManager; }
  LunchTimer& Countdown() { return *Lunch().lunchTimer; }
  LunchGuardController& LunchGuard() { return *Lunch().lunchGuardController; }

  /// Starts at `hour` of a day without lunch so far, with the first-time steps of lunch already seen, or not, and the
  /// tool found under the bed.
  void BeginAt(float hour, bool knowsLunch = true) {
    PreparePreferences([&](Preferences& store) {
      store.SetFloat(PrefsManager::timeOfDay.key, hour);
      store.SetInt(PrefsManager::isLunchActive.key, 0);
      store.DeleteKey("lastLunchTriggeredDay");
      store.DeleteKey("lastLunchWrapUpDay");
      store.SetInt(PrefsManager::isFirstTime.key, 1);
      for (const auto* flag : {&PrefsManager::isLunchCardsShown, &PrefsManager::isMeetTheBossCardsShown,
                               &PrefsManager::isLunchDirLineShown}) {
        store.SetInt(flag->key, knowsLunch ? 1 : 0);
      }
    });
    Game();
    Frames(2);
  }
  /// The lunch countdown jumps to `minutes` left, and the clock with it to where it would be after a call at 11:20.
  /// Game minutes left on the countdown when the lunch guard sets out.
  float GuardSetsOutAt() { return Countdown().triggerLunchGuard * 60; }
  void LunchCountdownAt(float minutes) {
    Countdown().remainingTime = HoursOf(minutes);
    float& clock = Game().DayManager->timeOfDay;
    clock = std::max(clock, kTriggerHour + HoursOf(41 - minutes));
  }
  bool IsCountingDown() { return Countdown().isWorking; }
  bool IsLunchGuardAt(const Transform& place) {
    return LunchGuard().object.IsActive() && !LunchGuard().moveToTarget->IsWalking() &&
           !LunchGuard().moveOnPath->IsWalking() &&
           Distance(LunchGuard().transform.Position(), place.Position()) < 0.3f;
  }
  /// From under the bed.
  void TakeTheToolOut() {
    PlaceAt({-0.2f, 0, 4}, -90, 35);
    LookAt(*Game().BedInteractable);
    TapAction();
    Wait(0.6);
    ASSERT_TRUE(GameConstants::IsToolInHand());
  }
  /// Until the view has dropped and the caught panel is open, at rest.
  void WaitForTheCaughtPanel() {
    ASSERT_TRUE(WaitUntil([&] { return Game().UICanvases->caughtUICanvas->IsOpen(); }, 15));
    Wait(0.6);
  }
  /// The chef, the boss, the machines, the tables and the games.
  bool IsHallShown() {
    const LunchManager& lunch = Lunch();
    for (const auto* each : {&lunch.bossGO, &lunch.chefGO, &lunch.vendingMachineGO, &lunch.lunchMeshGO,
                             &lunch.sitTablesGO, &lunch.miniGamesGO}) {
      if (!(*each)->IsActive()) return false;
    }
    return true;
  }
  /// The guide line to the hall.
  bool IsLineShown() { return Game().DirectiveLineManager->directiveLine->IsActive(); }
  bool IsHallDoorOpen() { return std::abs(FoldAngle(Lunch().lunchCellDoor->doorTransform->LocalEulerAngles().y)) > 90; }
};

}  // namespace quillory
