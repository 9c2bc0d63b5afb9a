/*
 * Plays the tutorial's panels through their whole course: the objective that slides in, counts and
 * gives way, the welcome that starts a step, and the completion panel that pays a reward. Each
 * test first overwrites the saved progress, and in two of them the list of objectives or steps as
 * well, so that it knows what comes next. The checks then follow the timing of the panels, which
 * makes the order and length of the waits part of what is tested.
 */
#include "core/interaction/Interactable.h"
#include "core/prefs/PrefsManager.h"
#include "core/registry/EventManager.h"
#include "engine/audio/Mixer.h"
#include "engine/render/Camera.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "prison/outcome/LetterInteractable.h"
#include "prison/speech/PopPanel.h"
#include "prison/tutorial/ObjectiveController.h"
#include "prison/tutorial/TextTypeWriter.h"
#include "prison/tutorial/TutorialClass.h"
#include "prison/tutorial/TutorialManager.h"
#include "support/GameTest.h"
#include "support/LayoutFaults.h"

namespace quillory {
namespace {

using testing::IsEmpty;

// A 16:9 and a 4:3 screen. The first is also the one that Photograph goes back to, so checks after
// it run at that size.
constexpr std::array<Int2, 2> kScreens{{{1280, 720}, {960, 720}}};

class TutorialPanelsTest : public GameTest {
 public:
  ObjectiveController& Chain() { return *Game().ObjectiveController; }
  TutorialManager& Tutorial() { return *Game().TutorialManager; }
  /// What the player reads on the objective panel.
  std::string Shown() { return Chain().ObjectivePanel->FindInChildren<TextTypeWriter>()->objectiveText->Text(); }
  // 0 when the panel is in its place, negative while it is off to the left.
  float PanelX() { return Chain().ObjectivePanel->transform.LocalPosition().x; }

  /// At both screen shapes, with nothing clipped or overlapping.
  void Photograph(const std::string& name) {
    for (const Int2& screen : kScreens) {
      SetScreenSize(screen);
      // The layout gets its frames at the new size before it is pictured and searched for faults.
      Frames();
      Screenshot(fmt::format("{}-{}", name, screen.x));
      EXPECT_THAT(LayoutFaults(), IsEmpty()) << name << " at " << screen.x;
    }
    SetScreenSize(kScreens[0]);
  }
};

TEST_F(TutorialPanelsTest, TheObjectiveSlidesInCountsTicksAndMakesWayForTheNext) {
  Wait(0.5);
  // The list and the saved index are replaced together, since currentObjective counts into this
  // list: 0 is the item hunt and 1 the bed.
  Chain().newObjectiveType.clear();
  PrefsManager::currentObjective = 0;
  Chain().newObjectiveType.push_back({.objectiveStr = "Find items", .theObjectives = Objectives::Items, .target = 3});
  Chain().newObjectiveType.push_back({.objectiveStr = "Sleep in your bed", .theObjectives = Objectives::Bed});
  Chain().CheckObjectives();
  Chain().CheckObjectiveUI();
  Wait(0.1);
  EXPECT_LT(PanelX(), -50) << "slides in from the left";
  // The count must not be lost to the typing: once the panel has come to rest it reads 1 / 3.
  EventManager::CheckProgression(Objectives::Items);  // Before the typing is over.
  Wait(1.5);
  EXPECT_EQ(PanelX(), 0);
  EXPECT_EQ(Shown(), "Find items : \n1 / 3");
  Photograph("objective-counting");

  EventManager::CheckProgression(Objectives::Items);
  EventManager::CheckProgression(Objectives::Dig);  // Another kind counts nothing.
  Frames();
  EXPECT_EQ(Shown(), "Find items : \n2 / 3") << "a count shows at once";

  // The third find reaches the target. The saved index moves on to 1 at once, while the panel
  // still shows the finished objective with its tick.
  EventManager::CheckProgression(Objectives::Items);
  Wait(0.3);
  EXPECT_TRUE(Chain().tick->IsActive());
  EXPECT_EQ(Shown(), "Find items : \n3 / 3");
  EXPECT_EQ(PrefsManager::currentObjective.Get(), 1);
  Photograph("objective-done");

  Wait(Chain().tickTime);
  EXPECT_LT(PanelX(), -150) << "slides out";
  Wait(1.5);
  EXPECT_EQ(PanelX(), 0);
  EXPECT_FALSE(Chain().tick->IsActive());
  // An objective made without a target shows its text alone, with no count below it.
  EXPECT_EQ(Shown(), "Sleep in your bed");
  Photograph("objective-next");
}

TEST_F(TutorialPanelsTest, TheStartPanelTypesItsWelcomeAndLaunchesTheStepUnderWay) {
  Wait(0.5);
  LetterInteractable& letter = *Game().LetterInteractable;
  // A tutorial of a single step, made here on the letter, so that the camera's target and the
  // thing to be unlocked are known.
  auto& step = letter.object.Add<TutorialClass>();
  step.interactable = letter;
  step.lookAtTarget = letter.transform;
  Tutorial().allTutorials = {step};
  PrefsManager::tutorialCompleted = 0;
  PrefsManager::currentObjective = 0;
  int ticksHeard = 0;
  Service<Mixer>().onSoundStarted.Subscribe(Owner(), [&](const AudioClip& clip, float volume) {
    // Ticks started at volume 0 do not count, so the check for silence holds even if the
    // typewriter goes on starting its sound with the effects off.
    if (clip.name == "TypewriterTick" && volume > 0) ++ticksHeard;
  });
  PrefsManager::isSfxOn = 0;
  Tutorial().tutorialStartPanel->SetActive(true);
  Tutorial().tutStartPopPanel->Pop_In();
  Wait(0.8);
  EXPECT_EQ(ticksHeard, 0) << "the effects are off";
  // Switched on while the panel is open, so the setting has to take effect in the middle of the
  // typing.
  PrefsManager::isSfxOn = 1;
  Wait(0.5);
  EXPECT_GT(ticksHeard, 0);
  // The label is held by reference and goes on changing, so its length is copied to be compared
  // with a later one.
  const Label& welcome = *Tutorial().tutorialStartPanel->FindInChildren<TextTypeWriter>()->objectiveText;
  const size_t typedSoFar = welcome.Text().size();
  EXPECT_GT(typedSoFar, 0u);
  Wait(4);
  EXPECT_GT(welcome.Text().size(), typedSoFar);
  EXPECT_THAT(welcome.Text(), testing::StartsWith("Welcome"));
  Photograph("tutorial-start");

  Press("TutorialStartPanel/Start");
  Wait(0.5);
  EXPECT_FALSE(Tutorial().tutorialStartPanel->IsActive());
  EXPECT_EQ(Camera::Live(), Tutorial().cnTutCam.Get()) << "the view turns to the step's point";
  EXPECT_TRUE(letter.canInteract);
  // The view stays on the step's point for the initial delay and then returns to the main camera.
  // The extra 0.2 s is margin.
  Wait(Tutorial().initialDelay + 0.2);
  EXPECT_EQ(Camera::Live(), Tutorial().cnMainCam.Get());
}

TEST_F(TutorialPanelsTest, TheCompletionPanelShowsTheRewardAndPaysItOnce) {
  Wait(0.5);
  PrefsManager::tutorialCompleted = 0;
  // Both balances are read before the reward, so the test holds whatever the player starts with.
  const int tissues = PrefsManager::currency;
  const float cash = PrefsManager::playerCash;
  Tutorial().WaitForComplete();
  Wait(0.8);
  Photograph("tutorial-complete");

  Button& claim = Named("TutorialCompletePanel/Claim").Get<Button>();
  // Taken before the press, so that the second tap lands where the button was even if the closing
  // panel moves it. Paid twice, the reward would be 40 and 20 instead of 20 and 10.
  const Vec2 spot = claim.rect.ScreenRect().Center();
  Press(claim);
  Tap(spot);
  Wait(0.6);
  EXPECT_FALSE(Tutorial().tutorialCompletePanel->IsActive());
  EXPECT_EQ(PrefsManager::tutorialCompleted.Get(), 1);
  EXPECT_EQ(PrefsManager::currency.Get(), tissues + 20);
  EXPECT_EQ(PrefsManager::playerCash.Get(), cash + 10);
}

}  // namespace
}  // namespace quillory
