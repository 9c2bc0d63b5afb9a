/*
 * Lets a lunch test start the gameplay scene at a chosen hour and reach the lunch manager, its
 * countdown, both guards and the clock. The accessors look everything up through the running game
 * on each call, so they stay right after a restart.
 */
#pragma once

#include <functional>

#include "core/prefs/PrefsManager.h"
#include "prison/clock/DayManager.h"
#include "prison/guard/GuardManager.h"
#include "prison/guard/GuardRules.h"
#include "prison/guard/GuardTimer.h"
#include "prison/lunch/LunchGuardController.h"
#include "prison/lunch/LunchManager.h"
#include "prison/lunch/LunchTimer.h"
#include "support/GameTest.h"

namespace quillory {

/// The gameplay scene started at a time of day, for what lunch does by itself.
class LunchGame : public GameTest {
 public:
  static constexpr std::string_view kLastTriggeredDay = "lastLunchTriggeredDay";
  static constexpr std::string_view kLastWrapUpDay = "lastLunchWrapUpDay";

  LunchManager& Lunch() { return *Game().LunchManager; }
  LunchTimer& Countdown() { return *Lunch().lunchTimer; }
  LunchGuardController& LunchGuard() { return *Lunch().lunchGuardController; }
  GuardManager& Guard() { return *Game().GuardManager; }
  float Clock() { return Game().DayManager->timeOfDay; }

  /// On day 1, with whatever else `prepare` stores.
  void StartAt(
      float hour, const std::function<void(Preferences&)>& prepare = [](Preferences&) {}) {
    // The hour goes in before `prepare` runs, so `prepare` can overwrite it, and both come before
    // Game() so that the scene starts from the stored values.
    PreparePreferences([&](Preferences& store) {
      store.SetFloat(PrefsManager::timeOfDay.key, hour);
      prepare(store);
    });
    Game();
    Frames(2);
  }
  static float At(int hour, int minutes) { return TimeOfDayOf({hour, minutes}); }
};

}  // namespace quillory
