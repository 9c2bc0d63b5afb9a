/*
 * Restarts the game in each phase of lunch and checks that the phase comes back. The one test
 * carries a single game through the day, so each phase starts from what the restart before it left
 * behind and the blocks cannot be reordered. The helpers read the guards, doors and timers
 * directly.
 */
#include "scenarios/LunchScenario.h"

namespace quillory {
namespace {

class LunchRestartTest : public LunchScenario {
 public:
  bool AreTheInmatesLockedIn() {
    return std::ranges::all_of(LunchGuard().allOpenPrisonerCellActions,
                               [](const auto& action) { return action->prisonerCellDoor->isClosed; });
  }
  bool IsStandingAt(const Transform& who, const Transform& place) {
    // The position alone is not enough: a guard who is switched off can still lie at his post.
    return who.object.IsActive() && Distance(who.Position(), place.Position()) < 0.05f;
  }
  bool AreBothGuardsAtTheirPosts() {
    return IsStandingAt(Patrol().transform, *Patrol().lunchStandbyPosition) &&
           IsStandingAt(LunchGuard().transform, *LunchGuard().lunchStandbyPosition);
  }
  void ExpectNoLunch() {
    EXPECT_EQ(PrefsManager::isLunchActive, 0);
    EXPECT_FALSE(IsCountingDown());
    EXPECT_FALSE(IsHallDoorOpen());
    EXPECT_FALSE(Lunch().sitTablesGO->IsActive());
    EXPECT_FALSE(LunchGuard().object.IsActive());
  }
  /// The countdown from its start, the inmates locked in and the guard's rounds off.
  void ExpectTheWholeCountdown() {
    EXPECT_EQ(PrefsManager::isLunchActive, 1);
    EXPECT_TRUE(IsCountingDown());
    // A restart gives back the full 41 game minutes, not what was left of them.
    EXPECT_NEAR(Countdown().remainingTime, HoursOf(41), HoursOf(0.2f));
    EXPECT_TRUE(AreTheInmatesLockedIn());
    EXPECT_FALSE(LunchGuard().object.IsActive());
    // Long enough for the round timer to show itself: after lunch it has to start within the same
    // 1.5.
    Wait(1.5);
    EXPECT_FALSE(Timer().isWorking);
  }
};

TEST_F(LunchRestartTest, EachPhaseOfLunchComesBackAfterARestart) {
  SCOPED_TRACE("before lunch");
  BeginAt(kTriggerHour - HoursOf(4));
  Restart();
  ExpectNoLunch();
  ASSERT_TRUE(WaitUntil([&] { return IsCountingDown(); }, 6));

  SCOPED_TRACE("in the countdown");
  Wait(3);
  Restart();
  ExpectTheWholeCountdown();

  SCOPED_TRACE("in the lunch guard's round");
  LunchCountdownAt(GuardSetsOutAt() + 0.1f);
  // Stops the guard partway through the cells, so the restart has to lock them again.
  ASSERT_TRUE(WaitUntil([&] { return LunchGuard().currentPrisonerCellIndex == 2; }, 30));
  Restart();
  ExpectTheWholeCountdown();

  SCOPED_TRACE("with the hall open");
  // Half a game minute is left to run out by itself, so the hall opens the usual way.
  LunchCountdownAt(0.5f);
  ASSERT_TRUE(WaitUntil([&] { return !IsCountingDown(); }, 2));
  Restart();
  EXPECT_EQ(PrefsManager::isLunchActive, 1);
  EXPECT_FALSE(IsCountingDown());
  EXPECT_TRUE(IsHallDoorOpen());
  EXPECT_FALSE(AreTheInmatesLockedIn());
  EXPECT_TRUE(IsDoorOpen());
  EXPECT_TRUE(Lunch().sitTablesGO->IsActive());
  EXPECT_TRUE(AreBothGuardsAtTheirPosts());
  Wait(1.5);
  EXPECT_FALSE(Timer().isWorking);

  SCOPED_TRACE("after lunch");
  Game().DayManager->timeOfDay = Lunch().lunchEndTimeOfDay;
  Wait(1.5);
  ASSERT_EQ(PrefsManager::isLunchActive, 0);
  // Read before the restart, to compare with what the timer resumes from.
  const float roundIn = Timer().remainingTime;
  Restart();
  ExpectNoLunch();
  ASSERT_TRUE(WaitUntil([&] { return Timer().isWorking; }, 1.5));
  EXPECT_NEAR(Timer().remainingTime, roundIn, HoursOf(2)) << "the round after lunch goes on";
  EXPECT_FALSE(Patrol().object.IsActive());
}

}  // namespace
}  // namespace quillory
