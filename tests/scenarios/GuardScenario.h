#pragma once

#include "core/interaction/GameplayCanvas.h"
#include "core/movers/MoveOnPath.h"
#include "core/panels/UICanvases.h"
#include "core/prefs/PrefsManager.h"
#include "core/save/SaveData.h"
#include "core/state/GameConstants.h"
#include "prison/clock/DayManager.h"
#include "prison/guard/CellDoorInteractable.h"
#include "prison/guard/GuardController.h"
#include "prison/guard/GuardInteractable.h"
#include "prison/guard/GuardManager.h"
#include "prison/guard/GuardRules.h"
#include "prison/guard/GuardTimer.h"
#include "support/GameTest.h"
#include "support/PeopleWatch.h"

namespace quillory {

/// The gameplay scene by day with the patrol guard on his rounds, and shortcuts to his next visit. GameTest is a
/// virtual base, so that a scenario may also dig.
class GuardScenario : public virtual GameTest {
 public:
  static constexpr float kWalkIn = 25;  ///< Seconds that his walk to the cell takes at most.

  GuardManager& Guard() { return *Game().GuardManager; }
  GuardController& Patrol() { return *Guard().guardController; }
  GuardTimer& Timer() { return *Guard().guardTimer; }

  /// Starts at `hour` and waits until the countdown runs.
  void Begin(float hour = 9) {
    PreparePreferences([&](Preferences& store) { store.SetFloat(PrefsManager::timeOfDay.key, hour); });
    Game();
    ASSERT_TRUE(WaitUntil([&] { return Timer().isWorking; }, 2));
  }
  /// The countdown jumps to `minutes` left.
  void CountdownAt(float minutes) { Timer().remainingTime = HoursOf(minutes); }
  /// Sends him at once, and waits until he has come to the cell front and looked in.
  void SendTheGuard() {
    CountdownAt(0.5f);
    ASSERT_TRUE(WaitUntil([&] { return Patrol().isGuardOnRound; }, 1));
    ASSERT_TRUE(WaitUntil([&] { return HasArrived(); }, kWalkIn));
  }
  bool HasArrived() {
    return !Patrol().moveOnPath->IsWalking() &&
           Distance(Patrol().transform.Position(), Patrol().cellFrontPosition->Position()) < 0.2f;
  }
  void WaitUntilHeHasLeft() {
    ASSERT_TRUE(WaitUntil([&] { return !Patrol().object.IsActive(); }, kWalkIn));
  }
  bool IsDoorOpen() { return PrefsManager::isDoorOpen == 1; }
  /// He is sent for, and a tap at the open door with an empty table lets him go at once.
  void TakeANormalVisit() {
    SendTheGuard();
    Wait(1.5);
    WalkTo({0.1f, 0, 0.9f});
    LookAt(*Patrol().guardInteractable);
    TapAction();
    WaitUntilHeHasLeft();
  }
  /// From its first use on, it follows everybody who walks.
  PeopleWatch& Watch() {
    if (!watch) Build([&](SceneObject& top) { watch = top.Add<PeopleWatch>(); });
    return *watch;
  }

  /// The guard's start-up after an ending: the countdown to a whole normal round runs.
  void ExpectAFreshNormalRound() {
    ASSERT_TRUE(WaitUntil([&] { return Timer().isWorking; }, 1.5));
    EXPECT_EQ(Patrol().guardState, GuardState::NormalRound);
    EXPECT_NEAR(Timer().remainingTime, Timer().guardReturnTime, 0.02f);
  }
  /// A free man in his cell after a run has ended: the HUD is back and time runs; he walks, looks round and knocks,
  /// and the guard comes to the cell front.
  void ExpectToPlayOnTillTheGuardComes() {
    EXPECT_TRUE(Timer().isWorking);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Player().object.IsActive());
    EXPECT_TRUE(Game().GameplayCanvas->object.IsActive());
    EXPECT_TRUE(Game().UICanvases->topBarCanvas->IsActive()) << "the money";
    EXPECT_FALSE(Patrol().object.IsActive());
    const float hour = Game().DayManager->timeOfDay;
    KnockForTheGuard();
    EXPECT_GT(Game().DayManager->timeOfDay, hour);
    ASSERT_TRUE(WaitUntil([&] { return HasArrived(); }, kWalkIn));
  }
  /// Knocks on the cell door from inside, which sends the guard.
  void KnockForTheGuard() {
    WalkTo({-1, 0, 2});
    Face(180);
    LookAt(*Guard().cellDoorInteractable);
    TapAction();
    Frames();
    EXPECT_TRUE(Patrol().isGuardOnRound) << "called by a knock";
  }

 private:
  Ref<PeopleWatch> watch;
};

}  // namespace quillory
