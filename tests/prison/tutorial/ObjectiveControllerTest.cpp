/*
 * Drives the objective chain with progress events and checks the saved progress against what the
 * panel shows. The two move at different times: a completed objective advances currentObjective at
 * once, while the panel keeps the old text under its tick until it has slid out. That is why many
 * tests wait CompletionSeconds() before they read the next text. The chain has to be set before
 * the first Game() call, because it is copied into the controller when the scene is built.
 */
#include "core/panels/UICanvases.h"
#include "core/registry/EventManager.h"
#include "core/state/GameConstants.h"
#include "engine/ui/Button.h"
#include "prison/outcome/StatsInteractable.h"
#include "prison/outcome/StatsUICanvas.h"
#include "prison/tutorial/TutorialGame.h"

namespace quillory {
namespace {

using ObjectiveControllerTest = TutorialGame;

TEST_F(ObjectiveControllerTest, ItemsAreCountedOnThePanelAndTheThirdCompletesWhileOtherKindsAreIgnored) {
  chain = {{Objectives::Items, 3}, {Objectives::Dig, 0}};
  Game();
  EXPECT_EQ(PanelText(), "Objective 1 : \n0 / 3");
  EXPECT_TRUE(GameConstants::isObjectiveActive.Get());
  for (const int count : {1, 2}) {
    EventManager::CheckProgression(Objectives::Items);
    // Dig is the kind of the next objective, not of the current one, so it must neither count nor
    // complete anything ahead of its turn.
    EventManager::CheckProgression(Objectives::Dig);
    EXPECT_EQ(PanelText(), fmt::format("Objective 1 : \n{} / 3", count));
    EXPECT_EQ(PrefsManager::currentObjective, 0);
    EXPECT_EQ(PrefsManager::objectiveItem, count);
  }
  EventManager::CheckProgression(Objectives::Items);
  EXPECT_EQ(PrefsManager::currentObjective, 1);
  // The count is cleared together with the step forward, or the next counted objective would begin
  // at 3.
  EXPECT_EQ(PrefsManager::objectiveItem, 0);
  EXPECT_TRUE(TickShown());
  EXPECT_EQ(PanelText(), "Objective 1 : \n3 / 3") << "the done objective stays until the panel slides out";
  Wait(CompletionSeconds());
  EXPECT_FALSE(TickShown());
  EXPECT_EQ(PanelText(), "Objective 2");
}

TEST_F(ObjectiveControllerTest, TheChainAndTheCountGoOnAfterARestart) {
  chain = {{Objectives::Dig, 0}, {Objectives::Table, 2}, {Objectives::Bed, 0}};
  Game();
  EventManager::CheckProgression(Objectives::Dig);
  EventManager::CheckProgression(Objectives::Table);
  // Both the place in the chain and the count of 1 have to come back from the preferences, so that
  // one more Table event makes 2 of 2.
  Restart();
  EXPECT_EQ(PanelText(), "Objective 2 : \n1 / 2");
  EventManager::CheckProgression(Objectives::Table);
  EXPECT_EQ(PrefsManager::currentObjective, 2);
}

TEST_F(ObjectiveControllerTest, AnUpgradeLevelAlreadyReachedCompletesItsObjectiveTwoSecondsAfterItBecomesCurrent) {
  chain = {{Objectives::Dig, 0}, {Objectives::Tool, 2}, {Objectives::Bed, 0}};
  // The level is stored before the game starts, so no Tool event ever arrives and the objective
  // has to notice the level by itself.
  PreparePreferences([](Preferences& store) { store.SetInt(PrefsManager::currentTool.key, 2); });
  Game();
  EventManager::CheckProgression(Objectives::Dig);
  Wait(CompletionSeconds());
  EXPECT_EQ(PanelText(), "Objective 2");
  // The two seconds run from the panel's change, not from the Dig event that moved the saved
  // index. With the 0.1 s spare in CompletionSeconds() the checks fall at about 1.9 s and 2.2 s.
  Wait(1.8);
  EXPECT_EQ(PrefsManager::currentObjective, 1);
  Wait(0.3);
  EXPECT_EQ(PrefsManager::currentObjective, 2);
}

TEST_F(ObjectiveControllerTest, AnUpgradeNeedsItsNewLevelAndOneWithoutALevelNeverCompletes) {
  for (const Objectives kind : {Objectives::Tool, Objectives::Backpack, Objectives::Agility, Objectives::MaxEnergy}) {
    chain = {{kind, 3}, {Objectives::Dig, 0}};
    // The round before left the index at 1, and each kind has to be tested as the first objective.
    PreparePreferences([](Preferences& store) { store.SetInt(PrefsManager::currentObjective.key, 0); });
    Game();
    // An event without a level and one with level 2 both fall short of the target 3.
    EventManager::CheckProgression(kind);
    EventManager::CheckProgression(kind, 2);
    EXPECT_EQ(PrefsManager::currentObjective, 0) << static_cast<int>(kind);
    EventManager::CheckProgression(kind, 3);
    EXPECT_EQ(PrefsManager::currentObjective, 1) << static_cast<int>(kind);
    // The next Game() then builds a new scene, which reads the chain of the next round.
    Stop();
  }
}

TEST_F(ObjectiveControllerTest, HeightShowsTheLastMeasureInMetresAndCompletesAtItsTarget) {
  chain = {{Objectives::Height, 5}, {Objectives::Dig, 0}};
  Game();
  EventManager::CheckProgression(Objectives::Height, 3);
  EXPECT_EQ(PanelText(), "Objective 1 : \n3 / 5m");
  // An event without a measure must keep the 3 on the panel, not put it back to 0.
  EventManager::CheckProgression(Objectives::Height);
  EXPECT_EQ(PanelText(), "Objective 1 : \n3 / 5m");
  EventManager::CheckProgression(Objectives::Height, 5);
  EXPECT_EQ(PrefsManager::currentObjective, 1);
}

TEST_F(ObjectiveControllerTest, ADepthMeasuredEveryFrameNeitherCutsTheTickShortNorShowsAHiddenPanel) {
  chain = {{Objectives::Dig, 0}, {Objectives::Height, 5}};
  Game();
  EventManager::CheckProgression(Objectives::Dig);
  // Height is already the current objective here, so its measuring runs while the panel still
  // shows the tick for Dig.
  Wait(Chain().tickTime - 0.2);
  EXPECT_TRUE(TickShown()) << "the depth goes on being measured meanwhile";
  Wait(CompletionSeconds());
  EXPECT_FALSE(TickShown());
  EXPECT_EQ(PanelText(), "Objective 2 : \n0 / 5m");
  ObjectiveController::HideObjectivePanel();
  // Half a second of further measuring must not bring the hidden panel back.
  Wait(0.5);
  EXPECT_FALSE(Chain().ObjectivePanel->IsActiveSelf());
}

TEST_F(ObjectiveControllerTest, AfterTheLastObjectiveThePanelKeepsItsTextAndTickAndEventsAreIgnored) {
  chain = {{Objectives::Items, 1}};
  Game();
  EventManager::CheckProgression(Objectives::Items);
  Wait(CompletionSeconds() + 2.5);
  // The index now equals the length of the chain, so there is no current entry, and a further
  // event must change neither index nor count.
  EXPECT_EQ(PrefsManager::currentObjective, 1);
  EXPECT_TRUE(TickShown());
  EXPECT_EQ(PanelText(), "Objective 1 : \n1 / 1");
  EventManager::CheckProgression(Objectives::Items);
  EXPECT_EQ(PrefsManager::currentObjective, 1);
  EXPECT_EQ(PrefsManager::objectiveItem, 0);
  EXPECT_TRUE(GameConstants::isObjectiveActive.Get());
}

TEST_F(ObjectiveControllerTest, APanelThatClosesBringsTheObjectiveBackOnlyIfItWasShowing) {
  Game();
  SceneObject& panel = *Chain().ObjectivePanel;
  ObjectiveController::HideObjectivePanel();
  EXPECT_FALSE(panel.IsActiveSelf());
  ObjectiveController::SlideBackIn();
  EXPECT_TRUE(panel.IsActiveSelf());
  // Closing, unlike hiding, leaves nothing to bring back, so the SlideBackIn() that follows has no
  // effect.
  Chain().CloseObjectivePanel();
  ObjectiveController::SlideBackIn();
  EXPECT_FALSE(panel.IsActiveSelf());
  EXPECT_FALSE(GameConstants::isObjectiveActive.Get());
}

TEST_F(ObjectiveControllerTest, TheStatsBoardHidesTheObjectiveWhileItIsOpen) {
  Game();
  Wait(2);
  const SceneObject& panel = *Chain().ObjectivePanel;
  EXPECT_TRUE(panel.IsActiveSelf());
  LookAt(*Game().StatsInteractable);
  TapAction();
  // Leaves time for the board to open and the panel to go; the same wait follows the close button.
  Wait(0.6);
  EXPECT_FALSE(panel.IsActiveSelf());
  Press(*Game().UICanvases->statsUICanvas->closeBtn);
  Wait(0.6);
  EXPECT_TRUE(panel.IsActiveSelf());
  EXPECT_EQ(PanelText(), "Objective 1");
}

}  // namespace
}  // namespace quillory
