/*
 * Pins the text of a stat: whole numbers lose their fraction, 62.5 keeps it, a float subtraction
 * shows plain 49.8.
 */
#include <gtest/gtest.h>

#include "prison/outcome/StatsUICanvas.h"

namespace quillory {
namespace {

TEST(StatText, ShowsAFractionOnlyWhenThereIsOne) {
  for (const auto& [value, shown] :
       {std::pair{50.f, "50"}, {62.5f, "62.5"}, {0.f, "0"}, {37.3f, "37.3"}, {49.9f - 0.1f, "49.8"}}) {
    EXPECT_EQ(StatsUICanvas::StatText(value), shown) << value;
  }
}

}  // namespace
}  // namespace quillory
