/*
 * Has the player caught with the tool in his hand at lunch, once by the lunch guard at the cell
 * and once by the patrol guard at his post. Both tests wait for isPlayerArrested, check the
 * reason, and end in the same helper, which closes the caught panel and checks that lunch goes on
 * as before.
 */
#include "core/movers/MoveToTarget.h"
#include "engine/animation/Animator.h"
#include "engine/text/Label.h"
#include "prison/guard/GuardAnimatorController.h"
#include "prison/speech/Dialog.h"
#include "prison/speech/PopPanel.h"
#include "scenarios/LunchScenario.h"

namespace quillory {
namespace {

using testing::Contains;

class LunchArrestTest : public LunchScenario {
 public:
  // An inactive guard may still have the right position, so being active is part of standing
  // there.
  bool IsStandingAt(const Transform& who, const Transform& place) {
    return who.object.IsActive() && Distance(who.Position(), place.Position()) < 0.05f;
  }
  /// Through the caught panel's close button; lunch goes on with both guards at their posts.
  void CloseTheCaughtPanelAndLunchGoesOn() {
    // Needs an arrest that has just happened, as it begins by waiting for the panel.
    WaitForTheCaughtPanel();
    Press("CaughtPanel/Close");
    Wait(0.6);
    EXPECT_EQ(PrefsManager::isPlayerArrested, 0);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(PrefsManager::isLunchActive, 1);
    EXPECT_TRUE(IsHallDoorOpen());
    EXPECT_TRUE(Lunch().sitTablesGO->IsActive());
    EXPECT_TRUE(IsStandingAt(Patrol().transform, *Patrol().lunchStandbyPosition));
    EXPECT_TRUE(IsStandingAt(LunchGuard().transform, *LunchGuard().lunchStandbyPosition));
    // Looks again a little later, so that rounds which start with a delay would be noticed too.
    Wait(1.5);
    EXPECT_FALSE(Timer().isWorking) << "no rounds until lunch is over";
    EXPECT_TRUE(Patrol().object.IsActive());
  }
};

TEST_F(LunchArrestTest, TheLunchGuardFindsTheToolInHandAndCallsThePatrolGuardWhoRunsIn) {
  BeginAt(kTriggerHour + HoursOf(1));
  LunchCountdownAt(GuardSetsOutAt() + 0.1f);
  // The tool is out before the guard leaves, yet the arrest comes only when he has done the
  // inmates' cells and reached the player's.
  TakeTheToolOut();
  ASSERT_TRUE(WaitUntil([&] { return PrefsManager::isPlayerArrested == 1; }, kRoundOfTheCells));
  EXPECT_EQ(GameConstants::caughtReason.Get(), CaughtReason::ToolInHand);
  EXPECT_TRUE(IsLunchGuardAt(*LunchGuard().openPlayerCellAction->cellTarget));
  // Any line of the list will do, but the bubble must show the one that was chosen.
  EXPECT_THAT(LunchGuard().allArrestStrings, Contains(LunchGuard().arrestStr));
  EXPECT_EQ(LunchGuard().guardDialog->primaryInstTMP->Text(), LunchGuard().arrestStr);
  EXPECT_TRUE(LunchGuard().guardDialog->primaryBubble->mainPanel->IsActive());
  EXPECT_LT(Distance(Patrol().transform.Position(), Patrol().spawnPosition->Position()), 0.1f) << "from round the bend";
  ASSERT_TRUE(WaitUntil([&] { return Patrol().moveToTarget->IsWalking(); }, 4));
  // MainState is 0 for standing, 1 for walking and 2 for running; LunchDayTest checks the other
  // two.
  EXPECT_EQ(Patrol().animatorController->npcAnimator->GetFloat("MainState"), 2) << "he runs";
  CloseTheCaughtPanelAndLunchGoesOn();
}

TEST_F(LunchArrestTest, TheToolInHandNearThePatrolGuardAtHisLunchPostIsAnArrest) {
  BeginAt(13);
  ASSERT_TRUE(IsStandingAt(Patrol().transform, *Patrol().lunchStandbyPosition));
  TakeTheToolOut();
  WalkTo({8, 0, -3});
  EXPECT_EQ(PrefsManager::isPlayerArrested, 0) << "out of his reach";
  Face(100);
  // The key is held by hand because the walk has to end wherever the arrest happens, not at a
  // given place.
  KeyDown(Key::W);
  const bool isCaught = WaitUntil([&] { return PrefsManager::isPlayerArrested == 1; }, 4);
  // Released before the assertion, which would leave the test at once with the key still down.
  KeyUp(Key::W);
  ASSERT_TRUE(isCaught);
  EXPECT_EQ(GameConstants::caughtReason.Get(), CaughtReason::ToolInHand);
  EXPECT_LE(Game().GuardManager->distanceToPlayer, Game().GuardManager->arrestRange);
  CloseTheCaughtPanelAndLunchGoesOn();
}

}  // namespace
}  // namespace quillory
