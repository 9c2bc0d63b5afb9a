/*
 * Checks the play time clock, both its text and the running total in the static escapePlayTime.
 * Tests get the tracker from Tracker(), let time pass with Wait and save before they compare.
 */
#include "prison/outcome/PlaytimeTracker.h"
#include "support/AppTest.h"

namespace quillory {
namespace {

TEST(PlaytimeFormat, ShowsWholeHoursMinutesAndSecondsWithTwoDigitsAtLeast) {
  // Fractions are cut, not rounded: 3725.9 s is 1 h, 2 min and 5.9 s and shows 05. Hours may
  // outgrow two digits.
  for (const auto& [seconds, shown] : {std::pair{0.f, "00:00:00"},
                                       {59.99f, "00:00:59"},
                                       {3725.9f, "01:02:05"},
                                       {86399.f, "23:59:59"},
                                       {100 * 3600.f, "100:00:00"}}) {
    EXPECT_EQ(PlaytimeTracker::FormatPlaytime(seconds), shown) << seconds;
  }
}

class PlaytimeTrackerTest : public AppTest {
 public:
  PlaytimeTracker& Tracker() {
    if (!tracker) tracker = Build([](SceneObject& top) { top.Add<PlaytimeTracker>(); }).Get<PlaytimeTracker>();
    Frames();
    return *tracker;
  }

 private:
  Ref<PlaytimeTracker> tracker;
};

TEST_F(PlaytimeTrackerTest, EachStretchIsCountedOnceHoweverOftenItIsSaved) {
  Tracker();
  Wait(10);
  Tracker().SavePlaytime();
  Wait(5);
  Tracker().SavePlaytime();
  // No time has passed since the last save, so this one adds nothing: 10 + 5 stays 15.
  Tracker().SavePlaytime();
  EXPECT_NEAR(PlaytimeTracker::escapePlayTime, 15, 0.1f);
}

TEST_F(PlaytimeTrackerTest, TimeInThePausedGameCountsAndTimeInTheBackgroundDoesNot) {
  Tracker();
  Time::SetScale(0);
  Wait(20);
  TheApp().SetPaused(true);
  // Nothing was saved by hand here, so pausing the app must itself bring the total up to date.
  EXPECT_NEAR(PlaytimeTracker::escapePlayTime, 20, 0.1f);
  TheApp().Frame(3600);
  TheApp().SetPaused(false);
  Wait(4);
  Tracker().SavePlaytime();
  EXPECT_NEAR(PlaytimeTracker::escapePlayTime, 24, 0.1f);
}

TEST_F(PlaytimeTrackerTest, CarriesOnAfterARestartAndBeginsAgainAtZeroWhenReset) {
  Tracker();
  Wait(30);
  Restart();
  Tracker();
  Wait(6);
  Tracker().SavePlaytime();
  EXPECT_NEAR(PlaytimeTracker::escapePlayTime, 36, 0.2f);
  Tracker().ResetPlaytime();
  Wait(2);
  Tracker().SavePlaytime();
  EXPECT_NEAR(PlaytimeTracker::escapePlayTime, 2, 0.1f);
}

}  // namespace
}  // namespace quillory
