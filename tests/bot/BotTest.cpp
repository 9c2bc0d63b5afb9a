#include <fmt/format.h>

#include "engine/render/Camera.h"
#include "prison/meals/DishInteractable.h"
#include "prison/table/NegotiateCanvas.h"
#include "prison/table/TableInteractable.h"
#include "prison/tutorial/ObjectiveController.h"
#include "prison/tutorial/TextTypeWriter.h"
#include "prison/tutorial/TutorialClass.h"
#include "prison/tutorial/TutorialManager.h"
#include "scenarios/DiggingScenario.h"
#include "scenarios/InmateScenario.h"
#include "scenes/gameplay/tables/ObjectiveTable.h"
#include "scenes/providers/HouseAdScreen.h"
#include "services/AppSettings.h"

namespace quillory {
namespace {

constexpr Vec3 kByTheTable{0.5f, 0, 1.1f};
constexpr Vec3 kBeforeTheGuard{0.1f, 0, 0.9f};

/// A player who installs the game and plays it through: he answers the splash, watches the intro and does what the
/// objective panel asks, by the joystick, look drags and buttons alone, and closes the ads that he meets. He reads the
/// scene's objects only to find where things are.
class Bot : public InmateScenario, public DiggingScenario {
 public:
  Bot() {
    setup.firstScene = 0;
    // An empty data folder, and the settings as they ship.
    PreparePreferences([](Preferences& store) { store.DeleteAll(); });
    AppSettings::ForgetOverride();
  }

  std::string SceneName() {
    TheApp();
    return Scene::Current().Name();
  }
  SceneObject* Find(std::string_view name) {
    TheApp();
    for (SceneObject* root : Scene::Current().Roots()) {
      if (SceneObject* found = root->FindChild(name)) return found;
    }
    return nullptr;
  }
  bool Shows(std::string_view name) {
    const SceneObject* found = Find(name);
    return found && found->IsActive();
  }

  /// The splash: he accepts the privacy policy and waits for the game to load.
  void AnswerTheSplash() {
    ASSERT_EQ(SceneName(), "Splash");
    ASSERT_TRUE(WaitUntil([&] { return Shows("PrivacyPolicyPanel") || Shows("LoadingPanel"); }, 40));
    Wait(1);
    if (Shows("PrivacyPolicyPanel")) PlayTest::Press(*Find("Accept")->FindInChildren<Button>());
    ASSERT_TRUE(WaitUntil([&] { return SceneName() == "GamePlay"; }, 30));
  }

  /// Closes a full-screen ad once it lets him; says whether one showed.
  bool CloseAnAd() {
    auto* screen = Scene::Current().FindFirst<HouseAdScreen>();
    if (!screen || !screen->IsShowing()) return false;
    EXPECT_TRUE(WaitUntil([&] { return screen->closeButton->object.IsActive(); }, 10));
    PlayTest::Press(*screen->closeButton);
    ++adsClosed;
    Wait(0.5);
    return true;
  }

  TutorialManager& Tutorial() { return *Game().TutorialManager; }
  ObjectiveController& Chain() { return *Game().ObjectiveController; }
  /// What the objective panel reads, once it has been typed.
  std::string ObjectiveShown() {
    return Chain().ObjectivePanel->FindInChildren<TextTypeWriter>()->objectiveText->Text();
  }
  /// The entry of the chain whose text the panel reads, counting from `from`; -1 for none.
  int ObjectiveRead(int from = 0) {
    const std::string shown = ObjectiveShown();
    for (int index = std::max(from, 0); index < static_cast<int>(kObjectiveChain.size()); ++index) {
      if (shown.starts_with(kObjectiveChain[index].text)) return index;
    }
    return -1;
  }
  /// The panel shows its tick, or has moved on.
  bool IsTicked(int index) { return Chain().tick->IsActive() || ObjectiveRead(index) != index; }
  bool ViewIsBack() { return Camera::Live() == Tutorial().cnMainCam.Get(); }
  /// A tutorial step first swings the view to its point and back.
  void AwaitTheView(int step) {
    Wait(Tutorial().allTutorials.at(step)->startDelay + 0.05);
    EXPECT_TRUE(WaitUntil([&] { return ViewIsBack(); }, Tutorial().initialDelay + 3));
    Wait(1.4);
  }

  /// Waits for the panel to show an objective past `done` and for the view to come back from pointing at it.
  int NextObjective(int done) {
    int next = -1;
    EXPECT_TRUE(WaitUntil(
        [&] {
          next = ObjectiveRead(done + 1);
          return next > done && Chain().ObjectivePanel->IsActive();
        },
        20))
        << "after " << kObjectiveChain[done].text << " the panel reads " << ObjectiveShown();
    if (next >= 0 && next < kTutorialSteps) AwaitTheView(next);
    return next;
  }

  void Tap(const Interactable& point) {
    LookAt(point);
    TapAction();
  }

  /// Does one tutorial step, as its panel and arrow tell.
  void PlayTutorialStep(int index) {
    SCOPED_TRACE(kObjectiveChain[index].text);
    switch (index) {
      case 0:
        WalkUpTo(Named("PlayerCell/Plate"));
        Tap(The<DishInteractable>());
        break;
      case 1:
      case 6:
        if (Feet().y < -0.3f) {
          Face(180, 0);
          ClimbOut();
        }
        if (Feet().z > backRight.z - 0.5f) WalkAlong({backRight, right, frontRight});  // From the toilet.
        UseTheCarpet();
        break;
      case 2:
        StepIntoTheHole();
        FaceDownTheShaft();
        Swing();
        ++swings;
        break;
      case 3:
        DigUntil([&] { return IsTicked(3); });
        break;
      case 4:
        Face(180, 0);
        ClimbOut();
        TakeAHandful();
        break;
      case 5:
        WalkAlong({frontRight, right, backRight});
        Tap(The<ToiletInteractable>());
        break;
      case 7:
        UseTheBed();
        break;
      case 8: {
        PrisonerController& cook = Inmate(PrisonerUpgradeType::RefillEnergy);
        ASSERT_TRUE(WaitUntil([&] { return IsOffering(cook) && IsAt(cook, *cook.sellPosition); }, 30));
        Buy(cook);
        ++purchases;
        break;
      }
      case 9:
        WalkTo(kByTheTable);
        Tap(The<TableInteractable>());
        break;
      case 10:
        KnockForTheGuard();
        break;
      case 11: {
        ASSERT_TRUE(WaitUntil([&] { return HasArrived(); }, kWalkIn));
        Wait(1);
        WalkTo(kBeforeTheGuard);
        Tap(*Patrol().guardInteractable);
        NegotiateCanvas& haggling = *Hud().negotiateUICanvas;
        ASSERT_TRUE(WaitUntil([&] { return haggling.IsOpen(); }, 4));
        Wait(0.6);
        Press(*haggling.sellButton);
        break;
      }
      case 12:
        WalkTo(kBeforeTheGuard);
        Tap(*Patrol().guardInteractable);
        break;
      default:
        FAIL() << "no tutorial step " << index;
    }
  }

  /// Through the splash, the intro and every step of the tutorial, to the claimed reward.
  void PlayTheTutorial() {
    ASSERT_NO_FATAL_FAILURE(AnswerTheSplash());
    ASSERT_TRUE(WaitUntil([&] { return Tutorial().tutorialStartPanel->IsActive(); }, 15)) << "the welcome";
    Wait(1);
    Press("TutorialStartPanel/Start");
    ASSERT_TRUE(WaitUntil([&] { return ObjectiveRead() == 0; }, 10));
    AwaitTheView(0);
    for (int index = 0; index < kTutorialSteps;) {
      std::cout << "[bot] step " << index << " " << kObjectiveChain[index].text << std::endl;
      ASSERT_NO_FATAL_FAILURE(PlayTutorialStep(index));
      if (index == kTutorialSteps - 1) break;
      const int next = NextObjective(index);
      ASSERT_GT(next, index);
      index = next;
    }
    ASSERT_TRUE(WaitUntil([&] { return Tutorial().tutorialCompletePanel->IsActive(); }, Tutorial().endDelay + 2));
    Wait(0.8);
    WaitUntilHeHasLeft();
    Press("TutorialCompletePanel/Claim");
    Wait(1);
    while (CloseAnAd()) {
    }
  }

  int swings = 0;
  int purchases = 0;
  int adsClosed = 0;
};

TEST_F(Bot, PlaysANewInstallThroughTheSplashTheIntroAndTheWholeTutorial) {
  PlayTheTutorial();
  EXPECT_EQ(ObjectiveRead(), kTutorialSteps);
  EXPECT_EQ(PrefsManager::tutorialCompleted.Get(), 1);
  Screenshot("bot-after-tutorial");
  std::cout << fmt::format("[bot] tutorial done after {:.1f} min of play, {} purchases, {} ads closed\n",
                           Time::Now() / 60, purchases, adsClosed);
}

}  // namespace
}  // namespace quillory
