/*
 * Plays the gym's ring minigame through its real buttons and checks what a workout costs, what it
 * pays and what it leaves behind. BeginAtLunch fixes the starting energy and money, StartWorkout
 * walks to the incliner and begins, and PressRing makes a hit or a miss on the next growing ring.
 * Hits add up in the gym manager and reach the saved maximum only when a workout is finished;
 * leaving or quitting midway drops them. ExpectBackInTheHall is the common check that the hall,
 * the HUD and the dumbbells are as they were.
 */
#include "core/hints/Hint.h"
#include "core/hints/HintCanvas.h"
#include "core/interaction/InteractionManager.h"
#include "core/panels/UICanvases.h"
#include "core/registry/EventManager.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "minigames/GymInteractable.h"
#include "minigames/MiniGameUIManager.h"
#include "minigames/MinigamesManager.h"
#include "minigames/gym/GymManager.h"
#include "prison/clock/DayManager.h"
#include "prison/guard/GuardManager.h"
#include "scenarios/LunchScenario.h"
#include "support/LayoutFaults.h"
#include "support/LunchServed.h"

namespace quillory {
namespace {

using testing::IsEmpty;

/// Lunch in the hall after its countdown, and the workout on the incliner in the gym corner.
class GymGameTest : public LunchScenario {
 public:
  // Must run before anything else starts the game, since the preferences are prepared for that
  // start. Additional energy begins at zero, so later values are exactly what the workouts gained,
  // and the odd sums of 7 and 3 would show any stake or fee.
  void BeginAtLunch(float energy) {
    PreparePreferences([&](Preferences& prefs) {
      ServeLunch(prefs);
      prefs.SetFloat(PrefsManager::currentEnergy.key, energy);
      prefs.SetInt(PrefsManager::additionalEnergy.key, 0);
      prefs.SetInt(PrefsManager::currency.key, 7);
      prefs.SetFloat(PrefsManager::playerCash.key, 3);
    });
    // Keeps the guard from interfering with a test that spends a long time in the hall.
    Game().GuardManager->isGuardOffDebug = true;
    Wait(1.5);
  }

  MiniGameUIManager& Ui() { return *MiniGameUIManager::Instance; }
  GymManager& Gym() { return *MinigamesManager::Instance->gymManager; }
  GymInteractable& Incliner() { return *Named("Incliner").Find<GymInteractable>(); }
  std::string RegularHint() { return Game().UICanvases->hintCanvas->regularHint->hintText->Text(); }
  // The goal shrinks during a workout, so this is read anew wherever it is needed and not kept
  // from one ring to the next.
  float GoalScale() { return Gym().goalObj->transform.LocalScale().x; }

  /// Walks up to the incliner and taps it.
  void UseTheIncliner() {
    GymInteractable& incliner = Incliner();
    // Stands 1.4 behind the incliner along its own forward axis, so the spot stays right however
    // the incliner is turned or placed.
    WalkTo(incliner.transform.Position() + incliner.transform.Forward() * -1.4f);
    LookAt(incliner);
    TapAction();
    Wait(0.2);
  }
  // An ASSERT that fails in here ends only this helper. The failure is recorded, but the calling
  // test carries on with its next line.
  void StartWorkout() {
    UseTheIncliner();
    ASSERT_TRUE(GameConstants::isPlayingMiniGame.Get());
    ASSERT_TRUE(Gym().IsRingGrowing());
  }

  /// Waits for a ring that grows and presses as it nears the goal, or as soon as it sets off.
  void PressRing(bool onTheGoal) {
    // Waiting for growth first matters after an earlier press: until the next ring sets off, a
    // press would not count.
    GymManager& gym = Gym();
    ASSERT_TRUE(WaitUntil([&] { return gym.IsRingGrowing(); }, 5));
    if (onTheGoal) {
      // A hit is pressed slightly early, from 0.03 below the goal. With a goal of 1.0 the press
      // comes once the ring has reached 0.97. Without this wait the ring is still small, which
      // makes the press a miss.
      ASSERT_TRUE(WaitUntil([&] { return gym.RingScale() >= GoalScale() - 0.03f; }, 5));
    }
    Press("GymPanel/Press");
  }
  bool IsHudShown() {
    for (const Ref<Canvas>& canvas : Game().UICanvases->canvasesToTurnOffOn) {
      if (!canvas->IsEnabled()) return false;
    }
    return true;
  }
  /// Whether the dumbbells lie on their rack, where the hall keeps them.
  bool AreDumbbellsRacked() {
    for (size_t i = 0; i < Gym().dumbells.size(); ++i) {
      const SceneObject& dumbbell = *Gym().dumbells[i];
      // During a workout the dumbbells are moved under PlayerObj, so both the parent and the
      // position have to be back before they count as racked.
      if (dumbbell.IsWithin(*Gym().PlayerObj)) return false;
      if (Distance(dumbbell.transform.Position(), Gym()._dumbbellStartPositions[i]->Position()) > 1e-3f) return false;
    }
    return true;
  }
  void ExpectBackInTheHall() {
    EXPECT_TRUE(Player().object.IsActive());
    EXPECT_TRUE(IsHudShown());
    EXPECT_FALSE(GameConstants::isPlayingMiniGame.Get());
    EXPECT_FALSE(Gym().objToEnable->IsActive());
    EXPECT_FALSE(Ui().gymPanel->IsActive());
    EXPECT_FALSE(Ui().fullScreenVfx->IsActive());
    EXPECT_TRUE(AreDumbbellsRacked());
    EXPECT_TRUE(Game().InteractionManager->castRay);
  }
};

TEST_F(GymGameTest, TheInclinerTrainsForTenEnergyAndEveryHitRaisesTheMaximumOnce) {
  BeginAtLunch(30);
  const float maxBefore = PrefsManager::maxEnergy;
  GymInteractable& incliner = Incliner();
  WalkTo(incliner.transform.Position() + incliner.transform.Forward() * -1.4f);
  LookAt(incliner);
  EXPECT_EQ(RegularHint(), "Interact with Incliner to Train and Increase Max Energy");
  Screenshot("gym-incliner");
  Wait(3);
  // The same hint object was showing just before, so its absence after three seconds proves that
  // it timed out without any action from the player.
  EXPECT_FALSE(Game().UICanvases->hintCanvas->regularHint->hintCanvasGO->IsActive()) << "the hint goes by itself";
  TapAction();
  Wait(0.2);
  ASSERT_TRUE(GameConstants::isPlayingMiniGame.Get());
  // Each start costs ten. The energy in this test goes from 30 to 20, 10 and 0 over three
  // workouts, and the fourth attempt, at 9.5, is refused.
  EXPECT_EQ(PrefsManager::currentEnergy, 20);
  EXPECT_FALSE(Player().object.IsActive());
  EXPECT_FALSE(IsHudShown());
  EXPECT_TRUE(Gym().PlayerObj->IsActive());
  for (const Ref<SceneObject>& dumbbell : Gym().dumbells) EXPECT_TRUE(dumbbell->IsWithin(*Gym().PlayerObj));
  EXPECT_EQ(Gym().totalTurns, 3) << "the first workout is the scene's warm-up";
  EXPECT_EQ(GoalScale(), Gym().iconStartScale.x);
  // Kept to be compared exactly, without tolerance, at the end of the workout.
  const float clock = Game().DayManager->timeOfDay;

  // Not pressing: the ring starts over, and no press is used.
  Wait(0.2);
  Screenshot("gym-ring-grows");
  for (const int width : {960, 1680}) {
    SetScreenSize({width, 720});
    Frames();
    EXPECT_THAT(LayoutFaults(), IsEmpty()) << width;
  }
  SetScreenSize({1280, 720});
  // The scale only falls below this sample when the ring has started over, so the wait ends at the
  // first restart.
  const float growing = Gym().RingScale();
  ASSERT_TRUE(WaitUntil([&] { return Gym().RingScale() < growing; }, 3));
  EXPECT_EQ(Gym().totalTurns, 3);
  EXPECT_TRUE(Gym().IsRingGrowing());

  for (int press = 1; press <= 3; ++press) {
    SCOPED_TRACE(press);
    const float goal = GoalScale();
    PressRing(true);
    EXPECT_EQ(Gym().totalIncreaseEnergy, 10 * press);
    EXPECT_EQ(Ui().goalObjImg->color, Gym().perfectScoreColor);
    EXPECT_FALSE(Ui().pressButton->interactable) << "one press a ring";
    // A second tap on the same ring goes to the button's place on the screen, as a finger would,
    // and must leave the total alone.
    Tap(Ui().pressButton->rect.ScreenRect().Center());
    EXPECT_EQ(Gym().totalIncreaseEnergy, 10 * press);
    // The count falls to 2 and then 1. After the third press it is already 5, because the manager
    // has been reset for the next workout by then.
    EXPECT_EQ(Gym().totalTurns, press < 3 ? 3 - press : 5);
    if (press == 1) {
      Wait(0.35);
      Screenshot("gym-hit");
    }
    if (press < 3) {
      ASSERT_TRUE(WaitUntil([&] { return Gym().IsRingGrowing(); }, 3));
      // Compared with the goal read before this press, so the step of 0.05 is checked for each
      // ring and not just in total.
      EXPECT_NEAR(GoalScale(), goal - 0.05f, 1e-4f) << "the goal shrinks after every press";
    }
  }
  ASSERT_TRUE(WaitUntil([&] { return Ui().maxEnergyPanel->IsActive(); }, 3));
  EXPECT_EQ(Game().DayManager->timeOfDay, clock) << "the clock stands still through a workout";
  EXPECT_EQ(Ui().energyGainedTMP->Text(), "+030");
  EXPECT_EQ(PrefsManager::additionalEnergy, 30);
  // The maximum grows by the three hits of ten. The value before the workout is used as the base,
  // so the test does not depend on what the maximum starts from.
  EXPECT_EQ(PrefsManager::maxEnergy, maxBefore + 30);
  EXPECT_FALSE(Gym().PlayerObj->IsActive());
  EXPECT_TRUE(AreDumbbellsRacked());
  Wait(0.4);
  Screenshot("gym-max-energy-panel");
  for (const int width : {960, 1680}) {
    SetScreenSize({width, 720});
    Wait(0.1);
    EXPECT_THAT(LayoutFaults(), IsEmpty()) << width;
  }
  SetScreenSize({1280, 720});
  Press("MaxEnergyPanel/Leave");
  Wait(0.3);
  ExpectBackInTheHall();
  Wait(1);
  Screenshot("gym-back-in-the-hall");
  // Checked again a while after the panel was closed, since a reward paid both on showing and on
  // leaving would give 60 here.
  EXPECT_EQ(PrefsManager::additionalEnergy, 30) << "once";
  EXPECT_EQ(PrefsManager::currentEnergy, 20);
  EXPECT_EQ(PrefsManager::currency, 7) << "no stake";
  EXPECT_EQ(PrefsManager::playerCash, 3) << "no fee";

  // Every later workout has five presses; five misses gain nothing.
  StartWorkout();
  EXPECT_EQ(Gym().totalTurns, 5);
  EXPECT_EQ(GoalScale(), Gym().iconStartScale.x);
  EXPECT_EQ(PrefsManager::currentEnergy, 10);
  for (int press = 1; press <= 5; ++press) {
    SCOPED_TRACE(press);
    // Pressed as soon as the ring sets off, far below the goal, so the press is a sure miss.
    PressRing(false);
    EXPECT_EQ(Gym().totalIncreaseEnergy, 0);
    EXPECT_TRUE(Ui().fullScreenVfx->IsActive());
    EXPECT_EQ(Ui().goalObjImg->color, Gym().failScoreColor);
    if (press == 1) {
      Wait(0.3);
      Screenshot("gym-miss");
    }
    if (press < 5) {
      // The red is a flash: it has gone before the next ring sets off.
      ASSERT_TRUE(WaitUntil([&] { return Gym().IsRingGrowing(); }, 5));
      EXPECT_FALSE(Ui().fullScreenVfx->IsActive());
    }
  }
  ASSERT_TRUE(WaitUntil([&] { return Ui().maxEnergyFailPanel->IsActive(); }, 3));
  EXPECT_FALSE(Ui().maxEnergyPanel->IsActive());
  EXPECT_FALSE(Ui().fullScreenVfx->IsActive());
  // Still the 30 of the first workout: five misses neither add to it nor take it away.
  EXPECT_EQ(PrefsManager::additionalEnergy, 30);
  EXPECT_EQ(PrefsManager::maxEnergy, maxBefore + 30);
  Wait(0.4);
  Screenshot("gym-max-energy-fail-panel");
  Press("MaxEnergyFailPanel/Leave");
  Wait(0.3);
  ExpectBackInTheHall();

  // Ten energy is just enough, and then there is too little.
  StartWorkout();
  EXPECT_EQ(PrefsManager::currentEnergy, 0);
  Press("GymSet/Leave");
  Wait(0.3);
  // Just under the price of ten, to test the limit from below. The refusal must leave the 9.5
  // untouched.
  PrefsManager::currentEnergy = 9.5f;
  UseTheIncliner();
  EXPECT_FALSE(GameConstants::isPlayingMiniGame.Get());
  EXPECT_EQ(RegularHint(), "Need minimum 10 energy to Train");
  EXPECT_EQ(PrefsManager::currentEnergy, 9.5f);
  EXPECT_EQ(PrefsManager::currency, 7);
  EXPECT_EQ(PrefsManager::playerCash, 3);
}

TEST_F(GymGameTest, LeavingAtAnyMomentGainsNothingAndTheNextWorkoutStartsAfresh) {
  BeginAtLunch(100);
  const float maxBefore = PrefsManager::maxEnergy;
  const float ringSeconds = 1.6f;
  // Each case lists the presses to make, true for a hit, and then how long to wait before leaving.
  // The third, for example, hits once, misses once and leaves 0.1 seconds later, while the miss
  // still shows.
  const struct {
    std::string moment;
    std::vector<bool> pressesOnTheGoal;
    double wait;
  } moments[] = {{"as the first ring grows", {}, 0.5},
                 {"just after a hit", {true}, 0.1},
                 {"just after a miss, in the red", {true, false}, 0.1},
                 {"as the ring restarts", {true, true}, 0.6}};
  for (const auto& [moment, pressesOnTheGoal, wait] : moments) {
    SCOPED_TRACE(moment);
    StartWorkout();
    for (const bool onTheGoal : pressesOnTheGoal) PressRing(onTheGoal);
    Wait(wait);
    const float clock = Game().DayManager->timeOfDay;
    Press("GymSet/Leave");
    Wait(0.3);
    ExpectBackInTheHall();
    Wait(3);
    EXPECT_GT(Game().DayManager->timeOfDay, clock) << "the clock goes on";
    EXPECT_FALSE(Ui().maxEnergyPanel->IsActive() || Ui().maxEnergyFailPanel->IsActive() || Ui().gymPanel->IsActive());
    EXPECT_EQ(PrefsManager::additionalEnergy, 0);
    EXPECT_EQ(PrefsManager::maxEnergy, maxBefore);
    EXPECT_EQ(Gym().totalIncreaseEnergy, 0);
    // Still three and not five, because a workout that is left does not count as the first one.
    // The later cases rely on this, as does the three-hit workout after the loop.
    EXPECT_EQ(Gym().totalTurns, 3);
    EXPECT_EQ(Gym().scalingSpeed, ringSeconds);
    EXPECT_EQ(GoalScale(), Gym().iconStartScale.x);
  }
  // The workout after them is whole: three hits gain thirty, once.
  StartWorkout();
  EXPECT_EQ(Gym().scalingSpeed, ringSeconds);
  EXPECT_EQ(Gym().endPoint, Gym().endScale);
  for (int hit = 0; hit < 3; ++hit) PressRing(true);
  ASSERT_TRUE(WaitUntil([&] { return Ui().maxEnergyPanel->IsActive(); }, 3));
  EXPECT_EQ(PrefsManager::additionalEnergy, 30);
  EXPECT_EQ(PrefsManager::maxEnergy, maxBefore + 30);
  Press("MaxEnergyPanel/Leave");
  Wait(0.3);
  ExpectBackInTheHall();

  // Quitting mid-workout: the game starts again with the player in the hall and nothing owed.
  StartWorkout();
  PressRing(true);
  Restart();
  Wait(1.5);
  EXPECT_TRUE(Player().object.IsActive());
  EXPECT_FALSE(GameConstants::isPlayingMiniGame.Get());
  EXPECT_FALSE(Gym().objToEnable->IsActive());
  // The 30 comes from the finished workout. The hit made just before quitting would have made it
  // 40 had it been paid.
  EXPECT_EQ(PrefsManager::additionalEnergy, 30);
  EXPECT_TRUE(AreDumbbellsRacked());
  StartWorkout();
  PressRing(true);
  // One hit gives ten, not twenty, so the hit from before the restart was not carried into this
  // workout.
  EXPECT_EQ(Gym().totalIncreaseEnergy, 10);
}

}  // namespace
}  // namespace quillory
