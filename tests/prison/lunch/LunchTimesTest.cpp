/*
 * Checks that an hour and minutes become a time of day in hours, from 0 up to but not including
 * 24, even when either part is negative or too large.
 */
#include <gtest/gtest.h>

#include "prison/lunch/LunchTimes.h"

namespace quillory {
namespace {

// Minutes carry into the hour before the day wraps: 11:80 is 12 and 20 / 60. Negative times count
// back from midnight, so 0 hours and -30 minutes give -0.5 + 24 = 23.5, and -25 hours need two
// days added to reach 23.
TEST(LunchTimes, ATimeFoldsIntoTheDayWhateverItsMinutes) {
  const struct {
    HourMinTime time;
    float hours;
  } cases[] = {
      {{11, 20}, 11 + 20 / 60.f},
      {{12, 0}, 12},
      {{14, 30}, 14.5f},
      {{0, 0}, 0},
      {{23, 59}, 23 + 59 / 60.f},
      {{24, 0}, 0},
      {{25, 30}, 1.5f},
      {{11, 80}, 12 + 20 / 60.f},
      {{-1, 0}, 23},
      {{0, -30}, 23.5f},
      {{-25, 0}, 23},
      {{48, 15}, 0.25f},
  };
  for (const auto& [time, hours] : cases) {
    EXPECT_NEAR(TimeOfDayOf(time), hours, 1e-4f) << time.hour << ":" << time.minutes;
  }
}

}  // namespace
}  // namespace quillory
