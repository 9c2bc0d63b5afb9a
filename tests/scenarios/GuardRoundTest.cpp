/*
 * Follows the guard's rounds and the countdown between them. A normal visit leaves the door open
 * for a short wait, and the short round after it shuts the door and starts a whole countdown
 * again. A knock, bought time and safe zones change that course. Remaining time is kept in game
 * hours, while the tests set it in game minutes, one of which passes in a second.
 */
#include "core/hints/Hint.h"
#include "core/hints/HintCanvas.h"
#include "core/panels/UICanvases.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "prison/clock/ClockText.h"
#include "prison/clock/DayManager.h"
#include "prison/guard/AlertVignette.h"
#include "prison/guard/CellDoorInteractable.h"
#include "prison/guard/GuardInteractable.h"
#include "prison/guard/GuardTimerUICanvas.h"
#include "scenarios/GuardScenario.h"

namespace quillory {
namespace {

class GuardRoundTest : public GuardScenario {
 public:
  std::string TopHint() { return Game().UICanvases->hintCanvas->topHint->hintText->Text(); }
  std::string Countdown() { return Timer().guardTimerUICanvas->guardReturnTimeText->Text(); }
  bool IsAlerting() { return Timer().alertVignette->triggerAlertCheck; }
};

TEST_F(GuardRoundTest, ANormalRoundByDayOpensTheDoorAndAShortRoundShutsIt) {
  Begin();
  EXPECT_FALSE(IsDoorOpen());
  SendTheGuard();
  Wait(1.5);
  EXPECT_TRUE(IsDoorOpen());
  LookAt(*Patrol().guardInteractable);
  Screenshot("guard-at-door");
  // With nothing on the table, this tap lets him go.
  TapAction();
  WaitUntilHeHasLeft();
  EXPECT_TRUE(IsDoorOpen()) << "open for the short wait";
  EXPECT_EQ(Patrol().guardState, GuardState::ShortRound);
  EXPECT_NEAR(Timer().remainingTime, 1, 0.01f);

  SendTheGuard();
  WaitUntilHeHasLeft();
  EXPECT_FALSE(IsDoorOpen());
  EXPECT_EQ(Patrol().guardState, GuardState::NormalRound);
  // In hours: 121 minutes are about 2.02, against the 1 hour of the short wait above.
  EXPECT_NEAR(Timer().remainingTime, 121 / 60.f, 0.01f);
}

TEST_F(GuardRoundTest, AKnockCallsTheGuardEarlyByDayAndIsRefusedAtNight) {
  Begin();
  CellDoorInteractable& door = *Guard().cellDoorInteractable;
  LookAt(door);
  TapAction();
  Frames();
  EXPECT_TRUE(Patrol().isGuardOnRound);
  EXPECT_FALSE(Timer().guardTimerUICanvas->guardTimerPanel->IsActive());
  EXPECT_FALSE(door.canInteract);
  ASSERT_TRUE(WaitUntil([&] { return HasArrived(); }, kWalkIn));
  Wait(1.5);
  LookAt(*Patrol().guardInteractable);
  TapAction();
  WaitUntilHeHasLeft();
  EXPECT_TRUE(door.canInteract);

  // This is 21:59.4, so the second that follows takes the clock past 22:00.
  Game().DayManager->timeOfDay = 21.99f;
  Wait(1);
  LookAt(door);
  TapAction();
  Frames();
  EXPECT_FALSE(Patrol().isGuardOnRound);
  EXPECT_EQ(TopHint(), door.hintCantCallInstStr);
}

TEST_F(GuardRoundTest, TheCountdownRunsOutJustBeforeZeroAndWarnsOnceUnlessTimeIsBought) {
  Begin();
  PrefsManager::playerCash = 12;
  CountdownAt(45.5f);
  Frames();
  EXPECT_EQ(Countdown(), CountdownText(Timer().remainingTime));
  EXPECT_FALSE(IsAlerting());
  Wait(0.6);
  EXPECT_TRUE(IsAlerting());
  // Switched off by hand: if it is still off after the next wait, the countdown has not warned
  // again.
  Timer().alertVignette->StopAlertCheck();
  Wait(0.5);
  EXPECT_FALSE(IsAlerting()) << "once in a countdown";

  Press(*Timer().guardTimerUICanvas->addTimeBtn);
  // Of 45.5 minutes 1.1 have passed in the two waits, and 30 are bought, which leaves 74.4 less
  // the few frames between, within the tolerance.
  EXPECT_NEAR(Timer().remainingTime, HoursOf(45 + 30 - 1.1f), 0.01f);
  EXPECT_EQ(PrefsManager::playerCash, 7);
  CountdownAt(45.2f);
  Wait(0.5);
  EXPECT_TRUE(IsAlerting()) << "bought time warns again";

  // One less than the price of 5 that the first purchase took from 12, so the button must refuse
  // and leave the cash alone.
  PrefsManager::playerCash = 4;
  Press(*Timer().guardTimerUICanvas->addTimeBtn);
  EXPECT_EQ(PrefsManager::playerCash, 4);
  EXPECT_EQ(Game().UICanvases->hintCanvas->warningHint->hintText->Text(), "Not Enough Cash!");

  // Only 0.05 above the point where he sets out: two frames do not reach it, a further 0.1 s does.
  CountdownAt(0.95f);
  Frames(2);
  EXPECT_FALSE(Patrol().isGuardOnRound);
  Wait(0.1);
  EXPECT_TRUE(Patrol().isGuardOnRound) << "at 0.9 game minutes";
  EXPECT_EQ(Countdown(), "00:00");
}

TEST_F(GuardRoundTest, WhoeverIsInASafeZoneWhenTheBellWouldRingHearsNothingUntilTheNextCountdown) {
  Begin();
  PrefsManager::isToolInHand = 1;
  GameConstants::isInSafeZone = true;
  CountdownAt(45.2f);
  Wait(0.5);
  GameConstants::isInSafeZone = false;
  Wait(2);
  // The warning is used up although nobody heard it, so leaving the zone with the tool in hand
  // does not bring it back.
  EXPECT_TRUE(Timer().warningTriggered);
  EXPECT_FALSE(IsAlerting());
  EXPECT_FALSE(Game().UICanvases->alertCanvas->IsActive());
}

}  // namespace
}  // namespace quillory
