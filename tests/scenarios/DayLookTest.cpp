/*
 * Checks how the day looks and passes: the light at four times of day, the pace of the sun, and
 * the night's sleep behind its fade. SetTime puts the running game at a chosen hour, and the tests
 * then read the environment, the fade and the stored day.
 */
#include "core/panels/UICanvases.h"
#include "core/prefs/PrefsManager.h"
#include "engine/render/Environment.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "prison/clock/DayManager.h"
#include "prison/tools/BedInteractable.h"
#include "support/GameTest.h"

namespace quillory {
namespace {

class DayLookTest : public GameTest {
 public:
  void SetTime(float time) {
    Game();
    PrefsManager::tutorialCompleted = 1;
    PrefsManager::timeOfDay = time;
    // The game already runs, so the stored time takes effect only when the day is set up again;
    // two frames then let the light follow.
    Game().DayManager->InitializeDay();
    Frames(2);
  }
};

TEST_F(DayLookTest, TheLightFollowsTheClockFromABrightFirstMorning) {
  Game();
  EXPECT_EQ(Environment::Current().blendFactor, 0);
  for (const auto& [name, time] : {std::pair{"dawn", 5.f}, {"noon", 12.f}, {"dusk", 19.5f}, {"night", 23.f}}) {
    SetTime(time);
    PlaceAt({0.5f, 0, 0.5f}, -8, 6);
    Screenshot(fmt::format("cell-{}", name));
    PlaceAt({-1, 0, -3}, -90, -14);
    Screenshot(fmt::format("corridor-{}", name));
  }
  const Transform& hands = Named("HallClock/ClockHands").transform;
  // Stands 3 units from the clock, along the direction that the hands themselves face.
  PlaceAt(Flat(hands.Position() - hands.Rotation() * kForward * 3.f));
  LookAt(hands.Position());
  Screenshot("hall-clock");
}

TEST_F(DayLookTest, TheSunMovesInRareSmallStrides) {
  SetTime(9);
  int moves = 0;
  for (int frame = 0; frame < 600; ++frame) {
    const Vec3 before = Environment::Current().day.sunDirection;
    Frames();
    // Between unit vectors a short distance is nearly the angle in radians: 0.0087 is about half a
    // degree.
    const float stride = Degrees(Distance(before, Environment::Current().day.sunDirection));
    EXPECT_LT(stride, 0.5f);
    moves += stride > 0;
  }
  // Over 600 frames the sun must move, but on fewer than 10 of them.
  EXPECT_THAT(moves, testing::AllOf(testing::Gt(0), testing::Lt(10)));
}

TEST_F(DayLookTest, ThePlayerSleepsBehindAFadeWithTheControlsOff) {
  SetTime(23);
  PrefsManager::isFirstTime = 1;
  WalkUpTo(Named("PlayerCell/Bed"));
  Press("Sleep");
  Wait(0.5);
  Screenshot("sleep-fading");
  Game().DayManager->OnSleepPressed();  // A second press changes nothing.
  Wait(1);
  Screenshot("sleep");
  Wait(1.5);
  // Three seconds after the press the screen is fully dark and input frozen; 1.4 seconds later
  // both the bed and the controls work again.
  EXPECT_EQ(Game().UICanvases->fadeImage->color.a, 1);
  EXPECT_TRUE(EventSystem::IsFrozen());
  Wait(1.4);
  EXPECT_FALSE(EventSystem::IsFrozen());
  // Day 2 and not 3, although sleep was pressed twice.
  EXPECT_EQ(PrefsManager::currentDay, 2);
  EXPECT_THAT(Player().transform.Position(), IsNear(Game().DayManager->playerWakeUpPos->Position(), 0.05f));
  EXPECT_TRUE(Game().BedInteractable->canInteract);
  Screenshot("sleep-awake");
}

}  // namespace
}  // namespace quillory
