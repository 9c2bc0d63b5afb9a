/*
 * Checks that the shuffle is even and loses nothing, with seeded streams so that each run gives
 * the same orders.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "prison/inmates/ShuffleList.h"

namespace quillory {
namespace {

// Three entries have 3! = 6 orders, so each is expected 1000 times in 6000 shuffles and may be off
// by 125.
TEST(ShuffleList, EveryOrderOfThreeIsAsLikelyAsTheNext) {
  RandomStream random(11);
  std::map<std::vector<int>, int> seen;
  constexpr int kShuffles = 6000;
  for (int i = 0; i < kShuffles; ++i) {
    std::vector<int> states{0, 1, 2};
    ShuffleList(states, random);
    ++seen[states];
  }
  ASSERT_EQ(seen.size(), 6);
  for (const auto& [order, count] : seen) EXPECT_NEAR(count, kShuffles / 6, kShuffles / 6 / 8) << order[0] << order[1];
}

TEST(ShuffleList, KeepsEveryEntryOfAnyType) {
  RandomStream random(3);
  std::vector<std::string> names{"Idle", "Walk", "Train", "Sleep", "Sell"};
  ShuffleList(names, random);
  // Sorting removes the random order, leaving only the entries to compare.
  std::ranges::sort(names);
  EXPECT_EQ(names, (std::vector<std::string>{"Idle", "Sell", "Sleep", "Train", "Walk"}));
  std::vector<int> none;
  ShuffleList(none, random);
  EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace quillory
