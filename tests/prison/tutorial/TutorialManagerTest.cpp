/*
 * Follows the tutorial from the start panel through its steps to the reward, on the scene that
 * TutorialGame builds. StartAt() stores the progress and starts the game, and progress events then
 * move the objectives, which in turn move the tutorial. The checks look at which points are
 * unlocked, which camera runs, and what was reported. Waits are measured against the manager's own
 * delays, so they follow when those are changed.
 */
#include <fmt/format.h>

#include <cmath>

#include "core/interaction/Interactable.h"
#include "core/panels/UICanvases.h"
#include "core/player/FPCCanvas.h"
#include "core/registry/EventManager.h"
#include "core/state/GameConstants.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "prison/tutorial/TutorialClass.h"
#include "prison/tutorial/TutorialGame.h"
#include "support/Reported.h"

namespace quillory {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class TutorialManagerTest : public TutorialGame {
 public:
  TutorialManagerTest() {
    // The chain is one longer than the tutorial: Bed and Carpet have steps, and Dig is there to
    // show what an objective after the tutorial does.
    steps = 2;
    chain = {{Objectives::Bed, 0}, {Objectives::Carpet, 0}, {Objectives::Dig, 0}};
  }

  /// Inside the tutorial at `objective`, with the start panel seen or not.
  void StartAt(int objective, int firstTime = 1, int completed = 0) {
    PreparePreferences([&](Preferences& store) {
      store.SetInt(PrefsManager::currentObjective.key, objective);
      store.SetInt(PrefsManager::isFirstTime.key, firstTime);
      store.SetInt(PrefsManager::tutorialCompleted.key, completed);
    });
    Game();
  }

  // In the order bed, carpet, toilet, as the scene setup lists the points.
  std::vector<bool> Unlocked() {
    std::vector<bool> unlocked;
    for (const Ref<Interactable>& point : Tutorial().allInteractables) unlocked.push_back(point->canInteract);
    return unlocked;
  }
  bool CompletionShown() { return Tutorial().tutorialCompletePanel->IsActiveSelf(); }
  std::vector<std::string> TutorialReports() {
    std::vector<std::string> found;
    for (const std::string& event : AttributionEvents()) {
      // The text from the day on depends on when the event was sent, so it is cut off to allow
      // exact comparison. An event without that part is kept whole.
      if (event.starts_with("tutorial_completed")) found.push_back(event.substr(0, event.find(" day=")));
    }
    return found;
  }
};

TEST_F(TutorialManagerTest, AStepUnlocksOnlyItsPointAndTurnsTheViewThereAndBack) {
  StartAt(0);
  Frames(2);
  EXPECT_TRUE(GameConstants::isTutorial.Get());
  EXPECT_TRUE(GameConstants::tutAdLimit.Get());
  EXPECT_THAT(Unlocked(), ElementsAre(true, false, false));
  const TutorialClass& step = *Tutorial().allTutorials[0];
  EXPECT_TRUE(step.indicationArrow->IsActiveSelf());
  EXPECT_TRUE(Tutorial().cnTutCam->IsRunning());
  EXPECT_FALSE(Tutorial().cnMainCam->IsRunning());
  EXPECT_FALSE(Tutorial().gpCanvas->IsEnabled());
  EXPECT_FALSE(Game().UICanvases->fpcCanvas->joystick->object.IsActiveSelf());
  Wait(0.7);  // It swings there.
  const Vec3 towards = step.lookAtTarget->Position() - Tutorial().cnTutCam->transform.Position();
  EXPECT_THAT(Tutorial().cnTutCam->transform.Forward(), IsNear(glm::normalize(towards), 1e-3f));

  // By now the view has been held on the target and given back, so the cameras, the canvas and the
  // joystick must all have changed over again.
  Wait(Tutorial().initialDelay + 1);
  EXPECT_FALSE(Tutorial().cnTutCam->IsRunning());
  EXPECT_TRUE(Tutorial().cnMainCam->IsRunning());
  EXPECT_TRUE(Tutorial().gpCanvas->IsEnabled());
  EXPECT_TRUE(Game().UICanvases->fpcCanvas->joystick->object.IsActiveSelf());
  const Vec3 seen = step.lookAtTarget->Position() - Tutorial().cnMainCam->transform.Position();
  // A cosine above 0.99 allows about 8 degrees: the player's own camera has to end up facing the
  // target too, not return to its old direction.
  EXPECT_GT(glm::dot(Tutorial().cnMainCam->transform.Forward(), glm::normalize(seen)), 0.99f);
}

TEST_F(TutorialManagerTest, AStepWithoutATargetLeavesTheViewFacingTheLastStepsTarget) {
  StartAt(0);
  // Taken away while step one is still current, so that step two begins without a target.
  Tutorial().allTutorials[1]->lookAtTarget = {};
  Wait(Tutorial().initialDelay + 1);
  // Turns the player away after step one is done, so the view on the bed at the end has to come
  // from step two.
  Face(180, 0);
  EventManager::CheckProgression(Objectives::Bed);
  Wait(Tutorial().initialDelay + 1);
  EXPECT_TRUE(Tutorial().cnMainCam->IsRunning());
  const Vec3 bed = Tutorial().allTutorials[0]->lookAtTarget->Position() - Tutorial().cnMainCam->transform.Position();
  EXPECT_GT(glm::dot(Tutorial().cnMainCam->transform.Forward(), glm::normalize(bed)), 0.99f);
}

TEST_F(TutorialManagerTest, EachObjectiveMovesTheTutorialOnAndThePastTheLastStepEverythingIsUnlocked) {
  StartAt(0);
  Frames(2);
  EventManager::CheckProgression(Objectives::Bed);
  Frames(2);
  // The bed is locked again as the carpet opens: a step unlocks its own point and closes the
  // others.
  EXPECT_THAT(Unlocked(), ElementsAre(false, true, false));
  EXPECT_FALSE(Tutorial().allTutorials[0]->indicationArrow->IsActiveSelf());
  EXPECT_TRUE(Tutorial().allTutorials[1]->indicationArrow->IsActiveSelf());
  EventManager::CheckProgression(Objectives::Carpet);
  EXPECT_FALSE(Tutorial().allTutorials[1]->indicationArrow->IsActiveSelf());
  // The two waits add up to 0.1 s past the end delay. Until then the tutorial counts as running,
  // although its last step is done.
  Wait(Tutorial().endDelay - 0.2);
  EXPECT_FALSE(CompletionShown());
  EXPECT_TRUE(GameConstants::isTutorial.Get());
  Wait(0.3);
  EXPECT_TRUE(CompletionShown());
  EXPECT_FALSE(GameConstants::isTutorial.Get());
  EXPECT_THAT(Unlocked(), ElementsAre(true, true, true));
  // Step numbers in reports are shifted by one, since AllStart takes number 1 and Objective1
  // becomes 2. AllComplete has the number 15 even with two steps.
  EXPECT_THAT(TutorialReports(), ElementsAre("tutorial_completed step=1 step_name=AllStart",
                                             "tutorial_completed step=2 step_name=Objective1",
                                             "tutorial_completed step=3 step_name=Objective2",
                                             "tutorial_completed step=15 step_name=AllComplete"));
  EXPECT_THAT(DesignEvents(), Contains("Tutorial_Step2_Complete"));

  // Later objectives leave alone a point that its own rules have locked since.
  Tutorial().allInteractables[0]->canInteract = false;
  EventManager::CheckProgression(Objectives::Dig);
  Wait(Tutorial().endDelay + 0.5);
  EXPECT_THAT(Unlocked(), ElementsAre(false, true, true));
}

TEST_F(TutorialManagerTest, ANewPlayerIsGreetedByTheStartPanelAndTheFirstStartIsReportedOnce) {
  StartAt(0, 0);
  // Time alone does not start the steps: the arrow stays off until LaunchTutorial() is called.
  Wait(1);
  EXPECT_TRUE(GameConstants::isTutorial.Get());
  EXPECT_TRUE(Tutorial().tutorialStartPanel->IsActiveSelf());
  EXPECT_FALSE(Tutorial().allTutorials[0]->indicationArrow->IsActiveSelf());
  Tutorial().CloseStartPanel();
  Tutorial().LaunchTutorial();
  Wait(1);
  EXPECT_FALSE(Tutorial().tutorialStartPanel->IsActiveSelf());
  EXPECT_TRUE(Tutorial().allTutorials[0]->indicationArrow->IsActiveSelf());
  // A second start, now at the second step with the panel already seen. It must report the start
  // of that step but not AllStart again.
  StartAt(1);
  Frames(2);
  EXPECT_THAT(Unlocked(), ElementsAre(false, true, false));
  EXPECT_THAT(TutorialReports(), ElementsAre("tutorial_completed step=1 step_name=AllStart"));
  EXPECT_THAT(DesignEvents(), ElementsAre("Tutorial_Step1_Start", "Tutorial_Step2_Start"));
}

TEST_F(TutorialManagerTest, AnUnclaimedRewardIsOfferedAgainAtEachStartAndClaimingItPaysOnce) {
  // Objective 2 lies past both steps while the reward is still unclaimed, so the start leads
  // straight to the completion panel after the end delay.
  StartAt(2);
  Wait(Tutorial().endDelay + 0.1);
  EXPECT_TRUE(CompletionShown());
  Restart();
  EXPECT_FALSE(CompletionShown());
  Wait(Tutorial().endDelay + 0.1);
  EXPECT_TRUE(CompletionShown());
  // The panel has been offered twice by now, yet the completion may be reported just once.
  EXPECT_THAT(TutorialReports(), ElementsAre("tutorial_completed step=15 step_name=AllComplete"));
  // The reported play time is in whole seconds, rounded up, hence the ceil.
  const std::string endDelay = fmt::format("play_time={}", std::ceil(Tutorial().endDelay));
  EXPECT_THAT(AttributionEvents(), Contains(AllOf(HasSubstr("AllComplete"), HasSubstr(endDelay))))
      << "counted from the start, the first that got as far";

  const int currency = PrefsManager::currency;
  const float cash = PrefsManager::playerCash;
  // Set by hand, so that finding it cleared below shows that claiming does it.
  GameConstants::tutAdLimit = true;
  Tutorial().ClaimRewards();
  // The second claim comes before the panel has had time to go, as with a double tap, and must not
  // pay again.
  Tutorial().ClaimRewards();
  Wait(1);
  EXPECT_FALSE(CompletionShown());
  EXPECT_EQ(PrefsManager::tutorialCompleted, 1);
  EXPECT_EQ(PrefsManager::currency, currency + 20);
  EXPECT_EQ(PrefsManager::playerCash, cash + 10);
  EXPECT_FALSE(GameConstants::tutAdLimit.Get());
  EXPECT_THAT(AttributionEvents(), Contains(HasSubstr("amount=10 type=Free asset=Cash source=TutorialCompleteReward")));
  EXPECT_THAT(AttributionEvents(),
              Contains(HasSubstr("amount=20 type=Free asset=Currency source=TutorialCompleteReward")));

  // With the claim stored, a new start brings neither the panel nor the tutorial, and the currency
  // stays at one reward.
  Restart();
  Wait(Tutorial().endDelay + 0.1);
  EXPECT_FALSE(CompletionShown());
  EXPECT_FALSE(GameConstants::isTutorial.Get());
  EXPECT_EQ(PrefsManager::currency, currency + 20);
}

}  // namespace
}  // namespace quillory
