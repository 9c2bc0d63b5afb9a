/*
 * Plays the tutorial from a new install twice: once straight through to the reward and the guard's
 * first round, and once with restarts along the way. Each step has the same rhythm: ExpectStep, or
 * AfterARestart which ends in it, waits until the step has been shown, the player acts, and
 * ExpectDone waits for the saved objective to move on. That objective number is what ties the
 * steps together, so they must be played in order. Step indices count from 0, the names of
 * pictures from 1.
 */
#include <fmt/format.h>

#include "core/panels/UICanvases.h"
#include "core/player/FPCCanvas.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "prison/guard/CellDoorInteractable.h"
#include "prison/guard/GuardInteractable.h"
#include "prison/meals/DishInteractable.h"
#include "prison/table/NegotiateCanvas.h"
#include "prison/table/TableInteractable.h"
#include "prison/tutorial/ObjectiveController.h"
#include "prison/tutorial/TextTypeWriter.h"
#include "prison/tutorial/TutorialClass.h"
#include "prison/tutorial/TutorialManager.h"
#include "prison/warehouse/WarehouseManager.h"
#include "scenarios/DiggingScenario.h"
#include "scenarios/InmateScenario.h"
#include "scenes/gameplay/tables/ObjectiveTable.h"

namespace quillory {
namespace {

/// A new install played through its intro and every step of the tutorial, as a player does it.
class NewGameTest : public InmateScenario, public DiggingScenario {
 public:
  NewGameTest() { AsANewPlayer(); }

  TutorialManager& Tutorial() { return *Game().TutorialManager; }
  ObjectiveController& Chain() { return *Game().ObjectiveController; }
  int Objective() { return PrefsManager::currentObjective; }
  // Reads the text as typed so far, so it is complete only once the typewriter has finished.
  std::string ObjectiveShown() {
    return Chain().ObjectivePanel->FindInChildren<TextTypeWriter>()->objectiveText->Text();
  }
  // While a step shows its target another camera is live, so comparing with the main one tells
  // when the player has the view again.
  bool ViewIsBack() { return Camera::Live() == Tutorial().cnMainCam.Get(); }

  /// Waits for step `index` to point at its place and give the view back, and photographs it.
  void ExpectStep(int index, std::string_view name, bool photographs = true) {
    SCOPED_TRACE(name);
    // A failed ASSERT leaves only this helper, and the test that called it goes on. The trace
    // above tells which step the failure belongs to.
    ASSERT_EQ(Objective(), index);
    const TutorialClass& step = *Tutorial().allTutorials.at(index);
    // Without this wait ViewIsBack would be true at once, before the view had even turned away.
    Wait(step.startDelay + 0.05);  // The view turns to the step's target and back.
    ASSERT_TRUE(WaitUntil([&] { return ViewIsBack(); }, Tutorial().initialDelay + 1));
    Wait(1.4);  // The objective has been typed.
    // Only the first twelve characters count, so a change further along an objective's text does
    // not fail here.
    EXPECT_EQ(ObjectiveShown().substr(0, 12), std::string(kObjectiveChain[index].text).substr(0, 12));
    // Not every step needs an arrow; one without is passed over.
    if (step.indicationArrow) {
      EXPECT_TRUE(step.indicationArrow->IsActive()) << "an arrow points there";
    }
    // Index 2 named "dig" gives "newgame-step03-dig".
    if (photographs) Screenshot(fmt::format("newgame-step{:02}-{}", index + 1, name));
  }
  /// The game starts again at step `index`, which shows again.
  void AfterARestart(int index) {
    SCOPED_TRACE(fmt::format("after a restart at step {}", index + 1));
    // The step has to come back from what was saved; ExpectStep then fails if the objective has
    // moved either way.
    Restart();
    ExpectStep(index, "restarted", false);
  }
  void SkipTheIntro() {
    ASSERT_TRUE(WaitUntil([&] { return Tutorial().tutorialStartPanel->IsActive(); }, 10));
    Wait(1);
    Press("TutorialStartPanel/Start");
  }
  void CloseTheOutOfEnergyPanel() {
    ASSERT_TRUE(Named("OutOfEnergyPanel/Panel").IsActive());
    Press("OutOfEnergyPanel/Panel/Close");
    Wait(0.3);
  }
  void ExpectDone(int index) {
    // Passing the step is enough, since one action may carry the objective further: ExpectDone(3)
    // accepts 4 or more.
    ASSERT_TRUE(WaitUntil([&] { return Objective() > index; }, 3)) << kObjectiveChain[index].text;
  }
  // The tap goes to whatever the player is looking at, so he must have walked within reach first.
  void Tap(const Interactable& point) {
    LookAt(point);
    TapAction();
  }
};

TEST_F(NewGameTest, ANewPlayerSeesTheIntroPlaysEveryTutorialStepClaimsTheRewardAndSeesTheGuardsFirstRound) {
  Watch();
  // The intro: no HUD, the door open, then the welcome.
  Game();
  Frames(3);
  EXPECT_FALSE(Game().GameplayCanvas->object.Get<Canvas>().IsEnabled()) << "no HUD";
  EXPECT_TRUE(IsDoorOpen());
  EXPECT_FALSE(Tutorial().object.IsActive()) << "the tutorial waits for the intro";
  Screenshot("newgame-intro");
  ASSERT_TRUE(WaitUntil([&] { return Tutorial().tutorialStartPanel->IsActive(); }, 10));
  EXPECT_EQ(PrefsManager::isFirstTimeCutscene.Get(), 1);
  Wait(4);
  Screenshot("newgame-welcome");
  Press("TutorialStartPanel/Start");

  ExpectStep(0, "cup");
  EXPECT_TRUE(GameConstants::isTutorial.Get());
  EXPECT_FALSE(Game().BedInteractable->canInteract) << "the rest waits its turn";
  WalkUpTo(Named("PlayerCell/Plate"));
  Tap(The<DishInteractable>());
  ExpectDone(0);

  ExpectStep(1, "carpet");
  UseTheCarpet();
  ExpectDone(1);

  ExpectStep(2, "dig");
  StepIntoTheHole();
  FaceDownTheShaft();
  Swing();
  ExpectDone(2);

  ExpectStep(3, "find");
  // Stops at the swing that completes the step, so the backpack holds exactly one find below.
  DigUntil([&] { return Objective() > 3; });
  EXPECT_EQ(Backpack(), "1 / 5");

  ExpectStep(4, "dirt");
  // With energy down to 40 or less, the "50 / 50" after the refill step shows a real change.
  DigUntil([&] { return PrefsManager::currentEnergy <= 40; });  // Digs on out of turn.
  Face(180, 0);
  ClimbOut();
  TakeAHandful();
  ExpectDone(4);

  ExpectStep(5, "toilet");
  WalkAlong({frontRight, right, backRight});
  Tap(The<ToiletInteractable>());
  ExpectDone(5);

  ExpectStep(6, "cover-hole");
  // The same three points as on the way to the toilet, in reverse.
  WalkAlong({backRight, right, frontRight});
  UseTheCarpet();
  ExpectDone(6);

  ExpectStep(7, "hide-cup");
  UseTheBed();
  ExpectDone(7);
  EXPECT_FALSE(GameConstants::IsToolInHand());

  ExpectStep(8, "refill");
  PrisonerController& cook = Inmate(PrisonerUpgradeType::RefillEnergy);
  // He must both be offering and have reached his selling place before anything can be bought from
  // him.
  ASSERT_TRUE(WaitUntil([&] { return IsOffering(cook) && IsAt(cook, *cook.sellPosition); }, 20));
  Buy(cook, "newgame-step09-refill-offer");
  ExpectDone(8);
  EXPECT_EQ(Energy(), "50 / 50");

  ExpectStep(9, "table");
  WalkTo(kByTheTable);
  Tap(The<TableInteractable>());
  ExpectDone(9);

  ExpectStep(10, "call-guard");
  EXPECT_FALSE(IsDoorOpen()) << "shut, to be knocked on";
  KnockForTheGuard();
  ExpectDone(10);

  ExpectStep(11, "sell");
  ASSERT_TRUE(WaitUntil([&] { return HasArrived(); }, kWalkIn));
  Wait(1);
  WalkTo(kBeforeTheGuard);
  Tap(*Patrol().guardInteractable);
  NegotiateCanvas& haggling = *Hud().negotiateUICanvas;
  ASSERT_TRUE(WaitUntil([&] { return haggling.IsOpen(); }, 4));
  Wait(0.6);
  Screenshot("newgame-step12-haggling");
  // Both numbers are read before the sale, as the checks below need the amounts from before it.
  // With 0 tissues and an offer of 13, the currency is 13 once they are taken and 33 after the
  // reward.
  const int tissues = PrefsManager::currency;
  const int offer = haggling.sellValue;
  Press(*haggling.sellButton);
  ExpectDone(11);

  ExpectStep(12, "take-tissues");
  Tap(*Patrol().guardInteractable);
  ExpectDone(12);
  EXPECT_EQ(PrefsManager::currency, tissues + offer);

  // The reward, and the guard's first round, which finds a tidy cell.
  ASSERT_TRUE(WaitUntil([&] { return Tutorial().tutorialCompletePanel->IsActive(); }, Tutorial().endDelay + 1));
  EXPECT_FALSE(GameConstants::isTutorial.Get());
  EXPECT_TRUE(Game().BedInteractable->canInteract);
  Wait(0.8);
  Screenshot("newgame-reward");
  const float cash = PrefsManager::playerCash;
  WaitUntilHeHasLeft();  // Else the end of his walk away from the sale sets the next round.
  Press("TutorialCompletePanel/Claim");
  EXPECT_EQ(PrefsManager::tutorialCompleted.Get(), 1);
  EXPECT_EQ(PrefsManager::currency, tissues + offer + 20);
  EXPECT_EQ(PrefsManager::playerCash, cash + 10);
  Wait(1);
  // Tutorial steps fill the chain from index 0, so the entry at kTutorialSteps is the first
  // objective after them.
  EXPECT_THAT(ObjectiveShown(), testing::StartsWith(kObjectiveChain[kTutorialSteps].text));
  Screenshot("newgame-after");

  WalkTo(kInTheCell);
  ASSERT_TRUE(WaitUntil([&] { return Timer().isWorking; }, 2));
  EXPECT_EQ(Patrol().guardState, GuardState::ShortRound);
  Face(180, 5);
  ASSERT_TRUE(WaitUntil([&] { return HasArrived(); }, 75));
  Screenshot("newgame-first-round");
  WaitUntilHeHasLeft();
  EXPECT_EQ(PrefsManager::isPlayerArrested.Get(), 0);
  EXPECT_FALSE(IsDoorOpen()) << "a short round shuts the door";
  // Checked last, so that it covers the whole play-through.
  EXPECT_THAT(TakeFaults(), testing::IsEmpty());
}

TEST_F(NewGameTest, EveryStepCanBeFinishedAfterARestartAndNothingDoneOutOfTurnLeavesThePlayerStuck) {
  SkipTheIntro();
  ExpectStep(0, "cup", false);
  Restart();
  SkipTheIntro();  // The cup has not been taken: the welcome again, though not the intro.
  EXPECT_FALSE(Named("Intro/IntroShot").IsActive());
  ExpectStep(0, "cup", false);
  WalkUpTo(Named("PlayerCell/Plate"));
  Tap(The<DishInteractable>());
  ExpectDone(0);

  AfterARestart(1);
  UseTheCarpet();
  ExpectDone(1);

  AfterARestart(2);
  // After a restart the player is not where he stood before, so he has to be brought to the hole
  // again.
  WalkTo(beforeTheHole);
  StepIntoTheHole();
  FaceDownTheShaft();
  Swing();
  ExpectDone(2);

  // He digs past what turns up and leaves it lying.
  AfterARestart(3);
  WalkTo(beforeTheHole);
  StepIntoTheHole();
  FaceDownTheShaft();
  // Digs until a find lies bare. When nothing can be dug where he looks, he turns through 155, 180
  // and 205 degrees, and the second check keeps him from swinging at nothing. The limit of 40 ends
  // a search that gets nowhere.
  for (int swings = 0; LyingItems().empty(); ++swings) {
    ASSERT_LT(swings, 40);
    if (!CanDig()) Face(180 + 25.f * static_cast<float>(swings % 3 - 1), 85);
    if (CanDig()) Swing();
  }
  // Six more tries around the find, at 150, 180 and 210 degrees, must not pick it up by accident.
  for (int swings = 0; swings < 6; ++swings) {
    Face(180 + 30.f * static_cast<float>(swings % 3 - 1), 80);
    if (CanDig()) Swing();
  }
  EXPECT_EQ(Objective(), 3) << "nothing picked up yet";
  // The same step again, now with a find left behind in the shaft: it must still be possible to
  // finish.
  AfterARestart(3);
  WalkTo(beforeTheHole);
  StepIntoTheHole();
  FaceDownTheShaft();
  DigUntil([&] { return Objective() > 3; });

  // And on until his energy is gone.
  ExpectStep(4, "dirt", false);
  TunnelUntil(0, [&] { return PrefsManager::currentEnergy <= 0; });
  // One swing too many: the energy is already gone, and this swing brings up the panel closed
  // next.
  Swing();
  CloseTheOutOfEnergyPanel();
  EXPECT_EQ(Objective(), 4);

  // Out of energy and at the bottom of the shaft after a restart, he can still climb out and take the dirt.
  AfterARestart(4);
  TakeAHandful();
  ExpectDone(4);

  AfterARestart(5);
  WalkAlong({frontRight, right, backRight});
  Tap(The<ToiletInteractable>());
  ExpectDone(5);

  // Standing in the hole, the carpet will not cover it.
  AfterARestart(6);
  WalkTo(beforeTheHole);
  StepIntoTheHole();
  // Below floor level, he is really in the hole and not still at its edge.
  ASSERT_TRUE(WaitUntil([&] { return Feet().y < -0.3f; }, 5));
  Face(0, 40);
  // The refusal can be tried only when the carpet is what he has in view from down here.
  if (Game().InteractionManager->CurrentHitObject() == &*Game().CarpetInteractable) {
    TapAction();
    EXPECT_EQ(Objective(), 6) << "refused in the hole";
  }
  Face(180, 0);
  ClimbOut();
  UseTheCarpet();
  ExpectDone(6);

  AfterARestart(7);
  UseTheBed();
  ExpectDone(7);

  AfterARestart(8);
  PrisonerController& cook = Inmate(PrisonerUpgradeType::RefillEnergy);
  ASSERT_TRUE(WaitUntil([&] { return IsOffering(cook) && IsAt(cook, *cook.sellPosition); }, 20));
  Buy(cook);
  ExpectDone(8);
  EXPECT_EQ(Energy(), "50 / 50");

  AfterARestart(9);
  WalkTo(kByTheTable);
  Tap(The<TableInteractable>());
  ExpectDone(9);

  AfterARestart(10);
  KnockForTheGuard();
  ExpectDone(10);

  AfterARestart(11);
  // No knock this time: the restart itself has to send the guard.
  ASSERT_TRUE(WaitUntil([&] { return HasArrived(); }, kWalkIn)) << "sent again";
  Wait(1);
  WalkTo(kBeforeTheGuard);
  Tap(*Patrol().guardInteractable);
  NegotiateCanvas& haggling = *Hud().negotiateUICanvas;
  ASSERT_TRUE(WaitUntil([&] { return haggling.IsOpen(); }, 4));
  Wait(0.6);
  const int tissues = PrefsManager::currency;
  const int offer = haggling.sellValue;
  Press(*haggling.sellButton);
  ExpectDone(11);

  // Restarts between the sale and the taking of the tissues. The amounts are kept in locals, so
  // the check below shows that the offer survived.
  AfterARestart(12);
  EXPECT_TRUE(Patrol().tissueBoxes->IsActive()) << "back at the door, holding the tissues out";
  WalkTo(kBeforeTheGuard);
  Tap(*Patrol().guardInteractable);
  ExpectDone(12);
  EXPECT_EQ(PrefsManager::currency, tissues + offer);

  // A plain restart, as no tutorial step is left for AfterARestart to expect.
  Restart();
  ASSERT_TRUE(WaitUntil([&] { return Tutorial().tutorialCompletePanel->IsActive(); }, Tutorial().endDelay + 1))
      << "the reward is offered again";
  Wait(0.8);
  Press("TutorialCompletePanel/Claim");
  EXPECT_EQ(PrefsManager::currency, tissues + offer + 20);
  EXPECT_THAT(TakeFaults(), testing::IsEmpty());
}

}  // namespace
}  // namespace quillory
