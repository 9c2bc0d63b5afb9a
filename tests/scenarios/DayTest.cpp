/*
 * Checks how the clock carries the game from evening over midnight to morning, when it stands
 * still, and what sleep, a restart or a kill does to it. A test writes a day and an hour to the
 * preferences with BeginAt, starts the game from them, and then lets time run or presses sleep.
 * Results are read from the HUD texts, the day flags and a count of the meals served.
 */
#include "core/interaction/InteractionManager.h"
#include "core/panels/UICanvases.h"
#include "core/prefs/PrefsManager.h"
#include "core/registry/EventManager.h"
#include "core/state/GameConstants.h"
#include "engine/render/Environment.h"
#include "engine/text/Label.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "prison/clock/DayManager.h"
#include "prison/clock/DayUICanvas.h"
#include "support/GameTest.h"

namespace quillory {
namespace {

class DayTest : public GameTest {
 public:
  DayManager& Clock() { return *Game().DayManager; }
  UICanvases& Hud() { return *Game().UICanvases; }
  std::string Shown() { return Hud().dayDisplayText->Text() + " " + Hud().timeDisplayText->Text(); }

  // May be called several times in one test, so the meal count goes back to zero and the new game
  // is subscribed to each time.
  void BeginAt(int day, float time) {
    Game();
    PreparePreferences([&](Preferences& store) {
      store.SetInt("currentDay", day);
      store.SetFloat("timeOfDay", time);
      store.SetInt("tutorialCompleted", 1);
      store.SetInt("isFirstTime", 1);
    });
    Game();
    meals = 0;
    // A bool adds 1 when food is put on the plate and 0 when it is taken off.
    EventManager::OnToggleFoodOnPlate.Subscribe(Owner(), [this](bool on) { meals += on; });
  }

  void SleepThrough() {
    Clock().OnSleepPressed();
    ASSERT_TRUE(WaitUntil([&] { return !Hud().fadeCanvas->IsActive(); }, 10));
  }

  int meals = 0;
};

TEST_F(DayTest, AnEveningRunsThroughMidnightIntoOneNewMorning) {
  BeginAt(3, 21.9f);
  EXPECT_TRUE(GameConstants::isDayActive.Get());
  Wait(6.5);
  EXPECT_EQ(Shown(), "03 10:00 PM");
  EXPECT_FALSE(GameConstants::isDayActive);
  EXPECT_TRUE(GameConstants::isDayEnded.Get());
  EXPECT_EQ(Hud().dayUICanvas->nightStatus.statusIconImg->color, kWhite);
  EXPECT_NE(Hud().dayUICanvas->nearNightStatus.statusIconImg->color, kWhite);

  // One second an hour from here: three seconds lead from ten in the evening to about one at
  // night, when the date has changed but the morning has not begun. Five more lead past 5:00.
  Clock().dayDuration = 24;
  Wait(3);
  EXPECT_EQ(PrefsManager::currentDay, 4);
  EXPECT_FALSE(GameConstants::isDayActive);
  EXPECT_FALSE(GameConstants::isDayEnded);
  EXPECT_EQ(Environment::Current().blendFactor, 1);
  EXPECT_EQ(meals, 0);

  Wait(5);
  EXPECT_TRUE(GameConstants::isDayActive.Get());
  EXPECT_EQ(Environment::Current().blendFactor, 0);
  EXPECT_EQ(Hud().dayUICanvas->dayStatusText->Text(), "Morning");
  // Exactly one meal, so a morning that began twice would show here.
  EXPECT_EQ(meals, 1);
}

TEST_F(DayTest, TheClockStandsInTheTutorialInAMinigameAndInAPause) {
  BeginAt(1, 9);
  // No frame runs between one reason to stand and the next, so the clock has no chance to move and
  // the times can be compared exactly.
  const float before = Clock().timeOfDay;
  PrefsManager::tutorialCompleted = 0;
  Frames(5);
  PrefsManager::tutorialCompleted = 1;
  GameConstants::isPlayingMiniGame = true;
  Frames(5);
  GameConstants::isPlayingMiniGame = false;
  Time::SetScale(0);
  Frames(5);
  EXPECT_EQ(Clock().timeOfDay, before);
}

TEST_F(DayTest, SleepEndsOnTheRightMorningWhichAKilledGameKeeps) {
  // At 22:00 on day 3 the next morning belongs to day 4. At 2:00 midnight has passed and day 3 has
  // already been counted, so the date must stay.
  for (const auto& [time, morning] : {std::pair{22.f, "04 5:00 AM"}, {2.f, "03 5:00 AM"}}) {
    BeginAt(3, time);
    Clock().timeOfDay = time;
    SleepThrough();
    EXPECT_EQ(Shown(), morning);
    EXPECT_EQ(meals, 1);
    // A kill gives the game no chance to save on its way out, so the new morning must have been
    // written by then.
    Kill();
    EXPECT_EQ(Shown(), morning);
  }
}

TEST_F(DayTest, SleepIsRefusedWithFullHands) {
  BeginAt(3, 23);
  for (const auto hold : {GameConstants::SetDirtInHand, GameConstants::SetToolInHand}) {
    hold(1);
    Clock().OnSleepPressed();
    EXPECT_FALSE(Clock().stopTime);
    EXPECT_FALSE(Hud().fadeCanvas->IsActive());
    // Empties the hands again, so that the tool is tested without the dirt.
    hold(0);
  }
}

TEST_F(DayTest, AMorningThatBeginsInAPauseBeginsOnce) {
  BeginAt(3, 2);
  Clock().StartNewMorning();
  Time::SetScale(0);
  Frames(2);
  EXPECT_TRUE(GameConstants::isDayActive.Get());
}

TEST_F(DayTest, TheTimeOutlastsARestartUnlessItIsAbsurd) {
  BeginAt(7, 10.49f);
  Wait(1);
  Restart();
  EXPECT_EQ(Shown(), "07 10:30 AM");
  // One value lies below the hours of a day and one far above them. Both fall back to 5:00, and
  // the day number stays.
  for (const float absurd : {-3.f, 1e30f}) {
    PrefsManager::timeOfDay = absurd;
    Clock().InitializeDay();
    Frames();
    EXPECT_EQ(Shown(), "07 5:00 AM");
  }
}

}  // namespace
}  // namespace quillory
