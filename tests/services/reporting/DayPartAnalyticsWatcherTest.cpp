/*
 * Moves a stopped clock through days and hours and checks which summaries DayPartAnalyticsWatcher
 * sends when one part of the day gives way to another. StartAt builds the clock, the play time
 * tracker and the watcher; each MoveTo then sets a new time and runs frames in which the watcher
 * can notice it. The counters to be summed up lie in PrefsManager, where the tests write them
 * directly. In the reports, hour=1 is the morning, 2 the evening and 3 the night.
 */
#include "core/prefs/PrefsManager.h"
#include "prison/clock/DayManager.h"
#include "prison/clock/DayNightSunCycle.h"
#include "services/reporting/DayPartAnalyticsWatcher.h"
#include "services/reporting/UserPlayTimeTracker.h"
#include "support/AppTest.h"
#include "support/Reported.h"

namespace quillory {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DayPartAnalyticsWatcherTest : public AppTest {
 protected:
  /// Starts watching on `day` at `hour`; the clock itself stands still, and the test moves it.
  void StartAt(int day, float hour, bool tutorialCompleted = true) {
    TheApp();
    PrefsManager::currentDay = day;
    PrefsManager::tutorialCompleted = tutorialCompleted ? 1 : 0;
    Build([&](SceneObject& root) {
      SceneObject& stopped = root.AddChild("Clock");
      // Switched off before the components are added, so that DayManager doesn't advance timeOfDay
      // by itself.
      stopped.SetActive(false);
      clock = stopped.Add<DayManager>();
      clock->playerWakeUpPos = stopped.transform;
      clock->dayNightSunCycle = stopped.Add<DayNightSunCycle>();
      clock->dayNightSunCycle->dayManager = clock;
      clock->timeOfDay = hour;
      root.Add<UserPlayTimeTracker>();
      root.Add<DayPartAnalyticsWatcher>().dayManager = clock;
    });
    Frames();
  }

  void MoveTo(int day, float hour) {
    // Day and hour change together, before a frame runs. With a frame between them, going from day
    // 5 at 23 to day 6 at 1 would show the watcher day 6 at 23.
    PrefsManager::currentDay = day;
    clock->timeOfDay = hour;
    Frames();
  }

  Ref<DayManager> clock;
};

TEST_F(DayPartAnalyticsWatcherTest, TheNightEndingAtFiveOfDaySixIsSummedUpForDayFive) {
  setup.device.decimalSeparator = ",";
  StartAt(5, 23);
  PrefsManager::playerCash = 7.5f;
  PrefsManager::currency = 3;
  PrefsManager::hourItemsCollected = 2;
  PrefsManager::hourCashEarned = 1.5f;
  PrefsManager::hourCurrencyEarned = 6;
  PrefsManager::hourCurrencySpent = 4;
  PrefsManager::hourRewardedCount = 1;
  Wait(2.5);
  // Midnight changes the day but not the part of the day, so nothing is sent here; the summary
  // comes with the move to 5.
  MoveTo(6, 1);
  MoveTo(6, 5);

  EXPECT_THAT(AttributionEvents(),
              ElementsAre("asset_balance day=5 hour=3 cash_balance=7,5 currency_balance=3",
                          "day_completed day=5 hour=3 play_time=3 items_collected=2 items_sold=0 caught_count=0 "
                          "cash_earned=1,5 cash_spent=0 currency_earned=6 currency_spent=4 interstitial_count=0 "
                          "rewarded_count=1"));
  // Once summed up, the counters start again from zero, so the next part of the day doesn't report
  // the same items again.
  EXPECT_EQ(PrefsManager::hourItemsCollected, 0);
  EXPECT_EQ(PrefsManager::hourCashEarned, 0);
  EXPECT_EQ(PrefsManager::hourCurrencySpent, 0);
  EXPECT_EQ(PrefsManager::hourRewardedCount, 0);
  EXPECT_LT(UserPlayTimeTracker::GetHourPlayTime(), 0.1f);
}

// The evening slept through is reported on the morning of day 4, with that day: only a night goes with the day before.
TEST_F(DayPartAnalyticsWatcherTest, AnEveningSleptThroughIsSummedUpOnceWithTheDayOnWhichItEnds) {
  StartAt(3, 17);
  PrefsManager::hourItemsSold = 2;
  MoveTo(4, 5);
  // The evening begins by 15, which closes the morning with hour=1. The evening itself is closed
  // by the move to 22, with hour=2.
  MoveTo(4, 15);
  MoveTo(4, 10);  // Morning began on day 4 already: nothing is sent.
  MoveTo(4, 16);  // Nor for the evening.
  MoveTo(4, 22);

  EXPECT_THAT(AttributionEvents(),
              ElementsAre(testing::StartsWith("day_completed day=4 hour=2 play_time=1 items_collected=0 items_sold=2"),
                          testing::StartsWith("day_completed day=4 hour=1 "),
                          testing::StartsWith("day_completed day=4 hour=2 ")));
}

TEST_F(DayPartAnalyticsWatcherTest, NothingIsSummedUpBeforeTheTutorialIsCompletedButTheCountersCount) {
  StartAt(1, 10, false);
  PrefsManager::hourItemsCollected = 3;
  MoveTo(1, 16);
  EXPECT_THAT(AttributionEvents(), IsEmpty());

  // The morning's end at 16 was neither sent nor marked as done, and its counters weren't cleared.
  // So the first summary after the tutorial, at 22, still names the morning, hour=1, and carries
  // the 3 items.
  PrefsManager::tutorialCompleted = 1;
  MoveTo(1, 22);
  EXPECT_THAT(AttributionEvents(), ElementsAre(testing::StartsWith("day_completed day=1 hour=1 play_time=1 "
                                                                   "items_collected=3 ")));
}

}  // namespace
}  // namespace quillory
