/*
 * Checks how lunch starts, counts down and ends from the hour and the day marks found in the
 * preferences. Most tests store a situation, start the scene and then read the hall, both guards
 * and the saved guard round. Times left are kept in game hours, and one real second of play takes
 * one game minute off them. The day marks hold day numbers, and a start here is on day 1, so a
 * stored 1 means today.
 */
#include "core/save/SaveData.h"
#include "core/state/GameConstants.h"
#include "engine/storage/Preferences.h"
#include "prison/guard/AlertVignette.h"
#include "prison/guard/GuardController.h"
#include "prison/guard/PlayerCellDoor.h"
#include "prison/lunch/LunchGame.h"
#include "prison/lunch/LunchTimes.h"
#include "prison/lunch/OpenPrisonerCellAction.h"
#include "prison/lunch/PrisonerCellDoor.h"

namespace quillory {
namespace {

class LunchManagerTest : public LunchGame {
 public:
  // Reads the save anew on each call, so two calls can give different rounds. It is empty when
  // there is no saved round, which is why the tests assert it before looking inside.
  std::optional<GuardData> SavedRound() { return SaveData::Instance()->GetGuardSaveDataFromJson(); }
  // An empty list of inmates counts as all open.
  bool AreAllInmateCellsOpen() {
    for (const auto& action : LunchGuard().allOpenPrisonerCellActions) {
      if (action->prisonerCellDoor->isClosed) return false;
    }
    return true;
  }
  // A guard who is switched off does not count as standing there, even at the right spot.
  bool IsStandingAt(const Transform& who, const Transform& place) {
    return who.object.IsActive() && Distance(who.Position(), place.Position()) < 0.05f;
  }
};

// One o'clock is too late for a countdown but still within lunch, so the hall must open without
// one. The mark of today's lunch must not keep it shut, or a player who left during lunch would
// come back to a closed hall.
TEST_F(LunchManagerTest, AStartBetweenTheLastCallAndTheEndOpensTheHallAtOnceEvenAfterTodaysLunch) {
  for (const bool ranToday : {false, true}) {
    SCOPED_TRACE(ranToday ? "after today's lunch" : "before it");
    StartAt(13, [&](Preferences& store) {
      if (ranToday) store.SetInt(kLastTriggeredDay, 1);
    });
    EXPECT_EQ(PrefsManager::isLunchActive, 1);
    EXPECT_FALSE(Countdown().isWorking);
    EXPECT_FALSE(Lunch().isLunchTimerActive()) << "the hall's activities are open";
    EXPECT_TRUE(Lunch().sitTablesGO->IsActive());
    EXPECT_TRUE(Lunch().miniGamesGO->IsActive());
    EXPECT_TRUE(AreAllInmateCellsOpen());
    EXPECT_EQ(PrefsManager::isDoorOpen, 1);
    EXPECT_TRUE(IsStandingAt(LunchGuard().transform, *LunchGuard().lunchStandbyPosition));
    const GuardController& patrol = *Guard().guardController;
    EXPECT_TRUE(IsStandingAt(patrol.transform, *patrol.lunchStandbyPosition));
    EXPECT_EQ(Preferences::Current().GetInt(kLastTriggeredDay), 1);
    // Gives a round timer that wrongly starts a little late the time to show itself.
    Wait(1.5);
    EXPECT_FALSE(Guard().guardTimer->isWorking) << "no rounds during lunch";
    Restart();
  }
}

// From 11:50 the 41 game minutes left run out at 12:31. They take about 41 real seconds, so the
// wait allows 45.
TEST_F(LunchManagerTest, AStartAtTenToTwelveRunsTheWholeCountdownPastTheLastCall) {
  StartAt(At(11, 50));
  ASSERT_TRUE(Countdown().isWorking);
  EXPECT_NEAR(Countdown().remainingTime, HoursOf(41), HoursOf(0.1f));
  EXPECT_TRUE(Lunch().isLunchTimerActive());
  ASSERT_TRUE(WaitUntil([&] { return !Countdown().isWorking; }, 45));
  EXPECT_NEAR(Clock(), At(12, 31), 0.02f);
  EXPECT_FALSE(Lunch().isLunchTimerActive());
  EXPECT_EQ(Preferences::Current().GetInt(kLastTriggeredDay), 1);
}

TEST_F(LunchManagerTest, AStartAfterTheEndOfAnUnfinishedLunchWrapsItUpOnce) {
  // The stored flag stands for a game that was left in the middle of lunch and is opened again
  // after it ended.
  StartAt(15, [](Preferences& store) { store.SetInt(PrefsManager::isLunchActive.key, 1); });
  EXPECT_EQ(PrefsManager::isLunchActive, 0);
  EXPECT_EQ(Preferences::Current().GetInt(kLastWrapUpDay), 1);
  ASSERT_TRUE(SavedRound());
  EXPECT_EQ(SavedRound()->guardState, GuardState::NormalRound);
  EXPECT_NEAR(SavedRound()->remainingTime, Guard().guardTimer->guardReturnTimeAfterLunch, 0.001f);
  // A second wrap-up would put the round back to the short wait after lunch.
  Guard().ResetGuardDataTo_NormalRound();
  // Leaves the running scene time to wrap up again if the day mark did not hold it back.
  Wait(2);
  EXPECT_NEAR(SavedRound()->remainingTime, Guard().guardTimer->guardReturnTime, 0.001f);
  // The same must hold for a new start, which has only the stored day mark to tell it that today's
  // lunch is already wrapped up.
  Restart();
  Frames(2);
  EXPECT_NEAR(SavedRound()->remainingTime, Guard().guardTimer->guardReturnTime, 0.05f);
}

TEST_F(LunchManagerTest, TheCountdownStandsStillDuringAGameAndBeforeTheTutorialIsDone) {
  StartAt(At(11, 30));
  ASSERT_TRUE(Countdown().isWorking);
  for (const bool inAGame : {true, false}) {
    SCOPED_TRACE(inAGame ? "a game" : "the tutorial");
    if (inAGame) {
      GameConstants::isPlayingMiniGame = true;
    } else {
      PrefsManager::tutorialCompleted = 0;
    }
    // Taken after the block is set, so that nothing has been counted between the reading and the
    // wait.
    const float left = Countdown().remainingTime;
    Wait(2);
    // Compared exactly, since a countdown that stands still subtracts nothing at all.
    EXPECT_EQ(Countdown().remainingTime, left);
    // Both blocks are lifted whichever was set, so the next second must take off exactly one game
    // minute.
    GameConstants::isPlayingMiniGame = false;
    PrefsManager::tutorialCompleted = 1;
    Wait(1);
    EXPECT_NEAR(Countdown().remainingTime, left - HoursOf(1), 0.001f);
  }
}

// The mark is passed between two frames and never met exactly: one long frame takes the countdown
// from 20.5 game minutes to about 19.5. A check for equality would miss it, and one without a
// memory would fire again on every later frame.
TEST_F(LunchManagerTest, TheLunchGuardSetsOutOnceWhenALongFrameSkipsHisMark) {
  StartAt(At(11, 30));
  Countdown().remainingTime = HoursOf(20.5f);
  const float decrement = Countdown().timeDecrement;
  Countdown().timeDecrement = 60 * HoursOf(1);  // A game minute a frame.
  Frames();
  // The usual pace comes back before the guard is watched, so the rest of the test runs in
  // ordinary time.
  Countdown().timeDecrement = decrement;
  ASSERT_LT(Countdown().remainingTime, HoursOf(19.6f));
  EXPECT_TRUE(Countdown().lunchGuardTriggered);
  EXPECT_TRUE(LunchGuard().object.IsActive());
  EXPECT_TRUE(Lunch().lunchMeshGO->IsActive());
  EXPECT_TRUE(Guard().guardTimer->alertVignette->triggerAlertLunchTimer);
  Wait(1.5);
  // A guard put back at his start every frame would still be close to it after a second and a
  // half.
  EXPECT_GT(Distance(LunchGuard().transform.Position(), LunchGuard().spawnPosition->Position()), 1.5f)
      << "set out once, and not sent back to the start every frame";
}

TEST_F(LunchManagerTest, GettingReadyToTryLunchForgetsEveryLunchSoFar) {
  StartAt(15, [](Preferences& store) {
    store.SetInt(kLastTriggeredDay, 1);
    store.SetInt(kLastWrapUpDay, 1);
  });
  // Set to the opposite of what is expected below, so that the reset has something to undo.
  PrefsManager::isLunchCardsShown = 1;
  // The three debug fields are the input of ReadyForLunchTesting: the door's state, and the state
  // and time left of the round it saves.
  Lunch().debugIsPlayerDoorOpen = 1;
  Lunch().debugPrimaryGuardState = GuardState::ShortRound;
  Lunch().debugPrimaryGuardTime = 0.5f;
  Lunch().ReadyForLunchTesting();
  EXPECT_EQ(PrefsManager::timeOfDay, Lunch().lunchDebugTimeOfDay);
  EXPECT_EQ(PrefsManager::isDoorOpen, 1);
  EXPECT_EQ(PrefsManager::isLunchCardsShown, 0);
  // The day marks must be gone altogether, so that no day counts as having had its lunch.
  EXPECT_FALSE(Preferences::Current().HasKey(kLastTriggeredDay));
  EXPECT_FALSE(Preferences::Current().HasKey(kLastWrapUpDay));
  ASSERT_TRUE(SavedRound());
  EXPECT_EQ(SavedRound()->guardState, GuardState::ShortRound);
  EXPECT_EQ(SavedRound()->remainingTime, 0.5f);
}

}  // namespace
}  // namespace quillory
