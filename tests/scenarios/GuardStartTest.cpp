/*
 * Starts the game from the state an earlier run left behind and checks which guard round comes out
 * of it. A test calls Begin, leaves its state by writing it with Leave or by playing and ending
 * the run, and lets the next start pick it up. The round is then read from the timer, the patrol
 * and the saved record. A resumed round shows its saved remaining time, while a fresh NormalRound
 * shows 121 / 60, about 2.017.
 */
#include "core/save/SaveData.h"
#include "prison/clock/DayManager.h"
#include "prison/guard/GuardInteractable.h"
#include "prison/guard/GuardTimerUICanvas.h"
#include "scenarios/GuardScenario.h"

namespace quillory {
namespace {

using testing::IsEmpty;
using testing::Not;

class GuardStartTest : public GuardScenario {
 public:
  std::optional<GuardData> Saved() { return SaveData::Instance()->GetGuardSaveDataFromJson(); }
  /// Ends the app with these in its store and its guard file, for the next start.
  void Leave(float hour, GuardData record, bool isArrested = false) {
    SaveData::Instance()->SaveIntoJsonGuardData(record);
    PreparePreferences([&](Preferences& store) {
      store.SetFloat(PrefsManager::timeOfDay.key, hour);
      store.SetInt(PrefsManager::isPlayerArrested.key, isArrested ? 1 : 0);
    });
  }
};

TEST_F(GuardStartTest, AnArrestLeftOpenIsResolvedAtTheNextStartWithAFreshNormalRound) {
  Begin();
  // One item is stored first, so that the empty list expected after the start shows a loss and not
  // a store that was empty all along.
  SaveData::Instance()->SaveIntoJsonItems({{1, {0, 1, {0, -3, 2.6f}, {}}}});
  Leave(10, {GuardState::ShortRound, 0.3f}, true);
  Game();
  EXPECT_EQ(PrefsManager::isPlayerArrested, 0);
  EXPECT_THAT(SaveData::Instance()->LoadFromJsonItem(), IsEmpty()) << "the tunnel is lost";
  ASSERT_TRUE(Saved());
  EXPECT_EQ(Saved()->guardState, GuardState::NormalRound);
  EXPECT_NEAR(Saved()->remainingTime, 121 / 60.f, 0.001f);
  Wait(1.2);
  EXPECT_TRUE(Timer().isWorking);
  EXPECT_NEAR(Timer().remainingTime, 121 / 60.f, 0.02f);
}

TEST_F(GuardStartTest, AShortRoundSavedAtNightNeitherOpensTheDoorNorCountsUntilTheMorning) {
  Begin();
  Leave(2, {GuardState::ShortRound, 0.5f});
  Game();
  Wait(2);
  EXPECT_FALSE(IsDoorOpen());
  EXPECT_FALSE(Timer().isWorking);
  EXPECT_FALSE(Timer().guardTimerUICanvas->guardTimerPanel->IsActive());

  // The clock is set just short of 5 and runs on during the wait. The saved ShortRound with 0.5
  // left is not taken up then; a full NormalRound begins instead.
  Game().DayManager->timeOfDay = 4.99f;
  Wait(1);
  EXPECT_TRUE(Timer().isWorking);
  EXPECT_EQ(Patrol().guardState, GuardState::NormalRound);
  EXPECT_NEAR(Timer().remainingTime, 121 / 60.f, 0.02f);
}

TEST_F(GuardStartTest, TheNextRoundIsKeptOverARestartAndAVisitCutShortIsForgotten) {
  Begin();
  SendTheGuard();
  Wait(1.5);
  Patrol().guardInteractable->OnInteracted_Sell();
  WaitUntilHeHasLeft();
  Wait(5);
  // Read before the restart, so that the comparison after it tells a resumed countdown from a
  // newly started one.
  const float left = Timer().remainingTime;
  Restart();
  Wait(1.2);
  EXPECT_EQ(Patrol().guardState, GuardState::ShortRound);
  EXPECT_NEAR(Timer().remainingTime, left, 0.005f);
  EXPECT_TRUE(IsDoorOpen());

  CountdownAt(0.5f);
  Wait(3);
  Kill();
  Game();
  Wait(1.2);
  EXPECT_EQ(Patrol().guardState, GuardState::NormalRound);
  EXPECT_NEAR(Timer().remainingTime, 121 / 60.f, 0.02f);
}

}  // namespace
}  // namespace quillory
