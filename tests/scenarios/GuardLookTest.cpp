/*
 * Takes screenshots of the guard's visit for the eye to judge: the countdown, the tissues held
 * out, the red alert and the strike. The tests set the shared state by hand to reach each moment
 * quickly.
 */
#include "engine/animation/Animator.h"
#include "prison/guard/GuardAnimatorController.h"
#include "prison/guard/GuardInteractable.h"
#include "scenarios/GuardScenario.h"

namespace quillory {
namespace {

using GuardLookTest = GuardScenario;

TEST_F(GuardLookTest, TheCountdownShowsOnTheHudAndOnTheBoardInTheCell) {
  Begin();
  Wait(0.5);
  Screenshot("guard-hud-countdown");
  PlaceAt({0.2f, 0, 3.6f}, 180, -18);
  Wait(0.3);
  Screenshot("guard-board");
}

TEST_F(GuardLookTest, TheGuardHoldsTheTissuesOut) {
  Begin();
  SendTheGuard();
  // Sets the price and ends the sale directly, without a count or haggling.
  GameConstants::itemsSaleValue = 40;
  Guard().OnSellDone();
  PlaceAt({0.1f, 0, 0.9f}, 180, 4);
  Wait(1.5);
  Screenshot("guard-exchange");
}

TEST_F(GuardLookTest, TheRedAlertWarnsOfWhatWouldBeFound) {
  Begin();
  PrefsManager::isToolInHand = 1;
  // A tenth of a minute above the threshold, so the warning falls within the wait below.
  CountdownAt(Timer().warningThresholdSeconds + 0.1f);
  Wait(0.5);
  Screenshot("guard-alert");
}

TEST_F(GuardLookTest, TheStrikeIsSeenFromTheFallingView) {
  Begin();
  PlaceAt({0.2f, 0, 2.2f}, 180);
  SendTheGuard();
  // Set only after he has looked in, so that the arrest starts at the call below.
  PrefsManager::isToolInHand = 1;
  GameConstants::caughtReason = CaughtReason::ToolInHand;
  Guard().ArrestPlayer();
  ASSERT_TRUE(WaitUntil([&] { return Patrol().animatorController->npcAnimator->StateName() == "Arrest"; }, 8));
  Wait(0.3);
  Screenshot("guard-strike");
  Wait(1.2);
  Screenshot("guard-fallen");
}

}  // namespace
}  // namespace quillory
