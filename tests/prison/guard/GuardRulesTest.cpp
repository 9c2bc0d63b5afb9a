/*
 * Checks three rules as plain functions, without a scene: which finding gives an arrest its
 * reason, what is still owed when a sale is cut short, and how a countdown is written.
 */
#include <gtest/gtest.h>

#include "prison/clock/ClockText.h"
#include "prison/guard/GuardRules.h"

namespace quillory {
namespace {

// The order is carpet, tool, dirt, out of cell. Each neighbouring pair is tried together, which
// fixes the whole order, and no finding gives None.
TEST(GuardRules, TheMostSeriousFindingNamesTheArrest) {
  using enum CaughtReason;
  const struct {
    Findings found;
    CaughtReason reason;
  } cases[] = {
      {{}, None},
      {{.outOfCell = true}, NotInCell},
      {{.dirtPresent = true, .outOfCell = true}, DirtPresent},
      {{.toolInHand = true, .dirtPresent = true}, ToolInHand},
      {{.carpetOpen = true, .toolInHand = true}, CarpetOpen},
      {{.carpetOpen = true, .toolInHand = true, .dirtPresent = true, .outOfCell = true}, CarpetOpen},
  };
  for (const auto& [found, reason] : cases) EXPECT_EQ(ReasonOf(found), reason) << NameOf(reason);
}

TEST(GuardRules, ASaleClosedWithoutThePlayerIsPaidOnceAtWhatItHadComeTo) {
  using enum SaleStage;
  using enum SaleEnd;
  // 30 counted, whose usual offer is 40; 55 agreed.
  const SaleSums sums{.counted = 30, .baseline = 40, .price = 55};
  // During counting only the gap to the usual offer is owed, 40 - 30 = 10, and nothing on an
  // arrest. Negotiating owes the full 40, and an offer held out owes the agreed 55, whatever ends
  // it.
  const struct {
    SaleStage stage;
    SaleEnd end;
    int owed;
  } cases[] = {
      {None, Arrest, 0},     {None, DayEnd, 0},         {Counting, Arrest, 0},    {Counting, DayEnd, 10},
      {Counting, Lunch, 10}, {Negotiating, DayEnd, 40}, {Negotiating, Lunch, 40}, {Negotiating, Arrest, 40},
      {HeldOut, Arrest, 55}, {HeldOut, DayEnd, 55},     {HeldOut, Lunch, 55},
  };
  for (const auto& [stage, end, owed] : cases) {
    EXPECT_EQ(TissuesOwed(stage, end, sums), owed) << static_cast<int>(stage) << " " << static_cast<int>(end);
  }
}

// Minutes are cut off, not rounded: 2.999 hours are 2 hours and 59.94 minutes, shown as 02:59.
// Hours may grow past two digits, and 45 minutes must survive the way through a fraction of an
// hour.
TEST(GuardRules, TheCountdownShowsWholeHoursAndMinutes) {
  for (const auto& [hours, text] : {std::pair{2.5f, "02:30"},
                                    {2.999f, "02:59"},
                                    {0.9999f, "00:59"},
                                    {0.f, "00:00"},
                                    {HoursOf(45), "00:45"},
                                    {100.f, "100:00"}}) {
    EXPECT_EQ(CountdownText(hours), text) << hours;
  }
}

}  // namespace
}  // namespace quillory
