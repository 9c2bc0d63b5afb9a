/*
 * Checks how a dirt pile grows by swings and shrinks by handfuls, for caps from the smallest size
 * to the largest. Both walks must pass through the same sizes.
 */
#include <gmock/gmock.h>

#include <vector>

#include "prison/dirt/PileRules.h"

namespace quillory {
namespace {

using testing::ElementsAreArray;

TEST(PileRulesTest, SwingsReachEveryCapExactlyAndHandfulsWalkBackDown) {
  const std::vector<float> sizes{0.4f, 0.6f, 0.8f, 1, 1.2f, 1.4f, 1.6f, 1.8f};
  for (auto cap = sizes.begin(); cap != sizes.end(); ++cap) {
    const PileRules rules{sizes.front(), *cap, 0.2f};
    std::vector<float> up;
    // An empty result ends the loop, so a pile at its cap must yield nothing rather than its own
    // size again.
    for (float size = 0; const auto grown = rules.AfterSwing(size, false);) up.push_back(size = *grown);
    EXPECT_THAT(up, ElementsAreArray(sizes.begin(), cap + 1));

    std::vector<float> down;
    // Inserting at the front turns the descending walk into ascending order, ready to compare with
    // the other.
    for (float size = *cap; size != 0; size = rules.AfterHandful(size)) down.insert(down.begin(), size);
    EXPECT_EQ(down, up);
  }
}

TEST(PileRulesTest, ALearnersPileStaysTheSmallest) {
  const PileRules rules{0.4f, 0.8f, 0.2f};
  EXPECT_EQ(rules.AfterSwing(0, true), 0.4f);
  EXPECT_EQ(rules.AfterSwing(0.4f, true), 0.4f);
}

}  // namespace
}  // namespace quillory
