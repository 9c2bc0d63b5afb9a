#pragma once

#include "core/movers/MoveOnPath.h"
#include "core/movers/MoveToTarget.h"
#include "prison/guard/PlayerCellDoor.h"
#include "prison/lunch/DirectiveLineManager.h"
#include "prison/lunch/LunchGuardController.h"
#include "prison/lunch/LunchManager.h"
#include "prison/lunch/LunchTimer.h"
#include "prison/lunch/LunchTimerUICanvas.h"
#include "prison/lunch/PrisonerCellDoor.h"
#include "scenarios/GuardScenario.h"

namespace quillory {

/// The gameplay scene about lunch time, with shortcuts through the lunch countdown.
class LunchScenario : public GuardScenario {
 public:
  static constexpr float kTriggerHour = 11 + 20 / 60.f;
  static constexpr float kRoundOfTheCells = 40;  ///< Seconds that the lunch guard's round takes at most.

  LunchManager& Lunch() { return *Game().LunchManager; }
  LunchTimer& Countdown() { return *Lunch().lunchTimer; }
  LunchGuardController& LunchGuard() { return *Lunch().lunchGuardController; }

  /// Starts at `hour` with the first-time steps already seen, or not, and waits until the guard's countdown runs when
  /// it can.
  void BeginAt(float hour, bool knowsLunch = true) {
    PreparePreferences([&](Preferences& store) {
      store.SetFloat(PrefsManager::timeOfDay.key, hour);
      for (const auto* flag : {&PrefsManager::isLunchCardsShown, &PrefsManager::isMeetTheBossCardsShown,
                               &PrefsManager::isLunchDirLineShown}) {
        store.SetInt(flag->key, knowsLunch ? 1 : 0);
      }
    });
    Game();
    Frames(2);
  }
  /// The lunch countdown jumps to `minutes` left.
  void LunchCountdownAt(float minutes) { Countdown().remainingTime = HoursOf(minutes); }
  bool IsCountingDown() { return Countdown().isWorking; }
  bool IsLunchGuardAt(const Transform& place) {
    return LunchGuard().object.IsActive() && !LunchGuard().moveToTarget->IsWalking() &&
           !LunchGuard().moveOnPath->IsWalking() &&
           Distance(LunchGuard().transform.Position(), place.Position()) < 0.3f;
  }
  bool IsHallDoorOpen() { return std::abs(FoldAngle(Lunch().lunchCellDoor->doorTransform->LocalEulerAngles().y)) > 90; }
};

}  // namespace quillory
