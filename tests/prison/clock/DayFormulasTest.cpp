/*
 * Checks two formulas of the prison day: the text of a clock time given in hours, and the sky's
 * blend over the day. The clock text needs no scene, while the blend needs a cycle wired to its
 * day manager.
 */
#include "prison/clock/ClockText.h"
#include "prison/clock/DayManager.h"
#include "prison/clock/DayNightSunCycle.h"
#include "support/AppTest.h"

namespace quillory {
namespace {

TEST(ClockText, ShowsWholeMinutesOnBothDials) {
  for (const auto& [time, twelve, twentyFour] : {std::tuple{0.25f, "12:15 AM", "00:15"},
                                                 {0.09f, "12:05 AM", "00:05"},
                                                 {12.f, "12:00 PM", "12:00"},
                                                 {13.5f, "1:30 PM", "13:30"},
                                                 {23.99f, "11:59 PM", "23:59"},
                                                 {24.f, "12:00 AM", "00:00"}}) {
    EXPECT_EQ(ClockTextAMPM(time), twelve);
    EXPECT_EQ(ClockText24Hours(time), twentyFour);
  }
}

using DayNightSunCycleTest = AppTest;

TEST_F(DayNightSunCycleTest, TheBlendRunsDownThroughDawnAndUpThroughDusk) {
  Ref<DayNightSunCycle> cycle;
  Build([&](SceneObject& sky) {
    // The object stays inactive, since the test calls BlendAt directly with its own times.
    sky.SetActive(false);
    auto& clock = sky.Add<DayManager>();
    clock.playerWakeUpPos = sky.transform;
    cycle = clock.dayNightSunCycle = sky.Add<DayNightSunCycle>();
    cycle->dayManager = clock;
  });
  for (const auto& [time, blend] : {std::pair{3.f, 1.f}, {5.5f, 0.75f}, {12.f, 0.f}, {18.75f, 0.25f}, {22.f, 1.f}}) {
    EXPECT_EQ(cycle->BlendAt(time), blend) << time;
  }
}

}  // namespace
}  // namespace quillory
