/*
 * Follows a whole lunch in one long test, from the countdown through the opening of the cells, the
 * cards and the walk to the hall to the locking up, and checks the lunch guard's stops in a second
 * one. The long test is a chain: each stage starts from the state that the one before has left, so
 * its waits and walks cannot be reordered. Clock and countdown are moved forward to skip idle
 * time, and WaitUntil catches the moments between.
 */
#include "core/hints/Hint.h"
#include "core/hints/HintCanvas.h"
#include "core/panels/UICanvas.h"
#include "core/panels/UICanvases.h"
#include "engine/animation/Animator.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "prison/lunch/LunchGuardAnimatorController.h"
#include "prison/lunch/OpenPlayerCellAction.h"
#include "prison/lunch/OpenPrisonerCellAction.h"
#include "scenarios/LunchScenario.h"
#include "scenes/gameplay/rooms/hall/HallShell.h"
#include "support/LayoutFaults.h"

namespace quillory {
namespace {

using testing::IsEmpty;

class LunchDayTest : public LunchScenario {
 public:
  std::string TopHint() { return Game().UICanvases->hintCanvas->topHint->hintText->Text(); }
};

TEST_F(LunchDayTest, FromTheCallToLunchToTheWayBackToTheCell) {
  BeginAt(kTriggerHour - HoursOf(2), false);
  // The rounds must be running first, or their stop at lunch would prove nothing.
  ASSERT_TRUE(WaitUntil([&] { return Timer().isWorking; }, 1.5));
  const LunchTimerUICanvas& hud = *Countdown().lunchTimerUICanvas;
  EXPECT_FALSE(hud.lunchTimerPanel->IsActive());
  ASSERT_TRUE(WaitUntil([&] { return IsCountingDown(); }, 1));
  EXPECT_EQ(PrefsManager::isLunchActive, 1);
  EXPECT_FALSE(Timer().isWorking) << "no rounds at lunch";
  Wait(1);
  EXPECT_TRUE(hud.lunchTimerPanel->IsActive());
  // One second has gone by, so the countdown runs from about forty.
  EXPECT_EQ(hud.lunchTimerText->Text(), "00:39");
  Screenshot("lunch-countdown");

  // Twenty minutes before the hall opens the lunch guard comes out of it, and the patrol guard takes his post there.
  LunchCountdownAt(GuardSetsOutAt() + 0.2f);
  ASSERT_TRUE(WaitUntil([&] { return LunchGuard().object.IsActive(); }, 1));
  // Either is right, because he may have taken his first steps by the time the wait notices him.
  EXPECT_TRUE(IsLunchGuardAt(*LunchGuard().spawnPosition) || LunchGuard().moveToTarget->IsWalking());
  const GuardController& patrol = Patrol();
  EXPECT_TRUE(patrol.object.IsActive());
  EXPECT_LT(Distance(patrol.transform.Position(), patrol.lunchStandbyPosition->Position()), 0.05f);
  EXPECT_NE(patrol.lunchStandbyPosition.Get(), LunchGuard().lunchStandbyPosition.Get()) << "a post each";
  EXPECT_NEAR(patrol.lunchStandbyPosition->Position().x, Named("HallDoor").transform.Position().x, 2)
      << "the patrol guard keeps the door";

  // He unlocks the inmates' cells one by one, standing before each, and then the player's.
  std::vector<int> opened;
  const auto& actions = LunchGuard().allOpenPrisonerCellActions;
  // The condition is run again and again and doubles as a recorder: it notes each cell door when
  // it is first seen open, and ends the wait once the player's own door opens.
  ASSERT_TRUE(WaitUntil(
      [&] {
        for (int i = 0; i < int(actions.size()); ++i) {
          // Passes over doors that are still closed and those already noted, so each cell enters
          // the list once, in the order of opening.
          if (actions[i]->prisonerCellDoor->isClosed || std::ranges::count(opened, i)) continue;
          opened.push_back(i);
          // Checked in the same pass that first sees the door open, while the guard should still
          // be before it; a door opened from afar would fail here.
          EXPECT_LT(Distance(LunchGuard().transform.Position(), actions[i]->cellTarget->Position()), 0.3f);
        }
        return IsDoorOpen();
      },
      kRoundOfTheCells));
  EXPECT_EQ(opened, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_TRUE(IsLunchGuardAt(*LunchGuard().openPlayerCellAction->cellTarget));
  EXPECT_EQ(PrefsManager::isPlayerArrested, 0);

  // A newcomer is told what lunch is, and shown the way.
  ASSERT_TRUE(WaitUntil([&] { return Lunch().lunchCardsPanel->object.IsActive(); }, 1));
  EXPECT_EQ(Time::Scale(), 0);
  Wait(0.6);
  // 1280 comes last and so remains the width for the rest of the test.
  for (const int width : {960, 1680, 1280}) {
    SetScreenSize({width, 720});
    Frames();
    EXPECT_THAT(LayoutFaults(), IsEmpty()) << width;
    Screenshot(fmt::format("lunch-cards-{}", width));
  }
  Press(*Lunch().lunchCardsOKBtn);
  EXPECT_FALSE(Lunch().lunchCardsPanel->object.IsActive());
  // Closing the first cards must not let time run on; only the button of the second cards does
  // that.
  EXPECT_EQ(Time::Scale(), 0) << "the boss's cards follow";
  Wait(0.6);
  Press(*Lunch().meetTheBossCardsOKBtn);
  EXPECT_EQ(Time::Scale(), 1);
  ASSERT_TRUE(WaitUntil([&] { return IsLineShown(); }, 1));
  EXPECT_EQ(TopHint(), "Leave your cell to get the lunch!");
  EXPECT_FALSE(IsCountingDown()) << "the hall has opened meanwhile";
  EXPECT_TRUE(IsHallShown());

  WalkTo({0, 0, -2.6f});
  Face(90, 8);
  Wait(0.5);
  Screenshot("lunch-guide-line");
  const Vec3 target = Lunch().directiveLineTarget->Position();
  // The line is still there at 2 metres from the target and gone at 0.8, so the distance at which
  // it vanishes lies between the two.
  WalkTo({target.x - 2, 0, target.z});
  EXPECT_TRUE(IsLineShown());
  WalkTo({target.x - 0.8f, 0, target.z});
  EXPECT_FALSE(IsLineShown()) << "gone once he is there";
  EXPECT_FALSE(Lunch().directiveLineTarget->object.IsActive());
  // By now the guard has left the player's cell for his own post, which he needs some seconds to
  // reach.
  ASSERT_TRUE(WaitUntil([&] { return IsLunchGuardAt(*LunchGuard().lunchStandbyPosition); }, 10));
  PlaceAt({13.2f, 0, kHallAisleZ - 0.6f}, 80, 6);
  Screenshot("lunch-hall");

  // At the end time the guard's rounds begin again, and the hall stays open until the player is back in his cell.
  Game().DayManager->timeOfDay = Lunch().lunchEndTimeOfDay - HoursOf(0.1f);
  ASSERT_TRUE(WaitUntil([&] { return PrefsManager::isLunchActive == 0; }, 1));
  EXPECT_TRUE(Timer().isWorking);
  // The tolerance allows for the time that has run off since the timer was set.
  EXPECT_NEAR(Timer().remainingTime, Timer().guardReturnTimeAfterLunch, HoursOf(0.2f));
  EXPECT_FALSE(Patrol().object.IsActive());
  // The player is still in the hall, and however long he stays, time alone must not close it.
  Wait(20.5);
  EXPECT_TRUE(IsHallDoorOpen());
  EXPECT_TRUE(IsHallShown());
  // Back in the cell: this is what closes the hall, within three seconds.
  WalkTo({-1, 0, 2});
  ASSERT_TRUE(WaitUntil([&] { return !IsHallDoorOpen(); }, 3));
  // Whoever is home by now is shut in, and the others shut their doors behind them as they get there.
  EXPECT_TRUE(WaitUntil(
      [&] {
        return std::ranges::all_of(actions, [](const auto& action) { return action->prisonerCellDoor->isClosed; });
      },
      20));
  EXPECT_FALSE(LunchGuard().object.IsActive());
  EXPECT_FALSE(Lunch().sitTablesGO->IsActive());
  EXPECT_EQ(PrefsManager::isPlayerArrested, 0);
}

TEST_F(LunchDayTest, TheLunchGuardStandsStillBeforeEachLockAndWalksBetweenThem) {
  BeginAt(kTriggerHour + HoursOf(1));
  // Starts just before the guard sets out, which leaves time to place the player where he can see
  // the second cell.
  LunchCountdownAt(GuardSetsOutAt() + 0.1f);
  // Across the corridor from the second cell of his round.
  PlaceAt({1.6f, 0, -4.6f}, 42, 4);
  const Animator& body = *LunchGuard().animatorController->npcAnimator;
  const OpenPrisonerCellAction& second = *LunchGuard().allOpenPrisonerCellActions[1];
  // The index moves on to 1 while the guard is still walking there, so it names the cell he is
  // heading for and not one he has opened.
  ASSERT_TRUE(WaitUntil([&] { return LunchGuard().currentPrisonerCellIndex == 1; }, 15));
  EXPECT_EQ(body.GetFloat("MainState"), 1) << "on his way";
  // The door's opening marks the moment at the lock: MainState must have gone from 1 to 0 by then.
  ASSERT_TRUE(WaitUntil([&] { return !second.prisonerCellDoor->isClosed; }, 10));
  EXPECT_EQ(body.GetFloat("MainState"), 0) << "at the lock";
  Wait(0.4);
  Screenshot("lunch-guard-opens-a-cell");
}

}  // namespace
}  // namespace quillory
