/*
 * Checks which ring sizes count as a hit around a goal, and how the energy gained is written.
 */
#include <gtest/gtest.h>

#include "minigames/gym/GymRules.h"

namespace quillory {
namespace {

TEST(GymRulesTest, ARingWithinTheToleranceOfTheGoalIsAHitBothEdgesIncluded) {
  const struct {
    float goal;
    float ring;
    bool hit;
  } cases[] = {
      {0.8f, 0.8f, true},   {0.8f, 0.85f, true},  {0.8f, 0.75f, true}, {0.8f, 0.851f, false}, {0.8f, 0.749f, false},
      {0.8f, 0.25f, false}, {0.8f, 1.25f, false}, {0.6f, 0.65f, true}, {0.6f, 0.55f, true},   {0.6f, 0.7f, false},
  };
  // The edges 0.75 and 0.85 count as hits, though a sum of floats need not equal the edge written
  // out; a thousandth further out is a miss.
  for (const auto& [goal, ring, hit] : cases) {
    EXPECT_EQ(WindowAround(goal, 0.05f).Holds(ring), hit) << "ring " << ring << " on goal " << goal;
  }
  // A window that no goal has set yet already has limits of its own.
  const HitWindow before;
  EXPECT_TRUE(before.Holds(0.75f));
  EXPECT_TRUE(before.Holds(0.82f));
  EXPECT_FALSE(before.Holds(0.83f));
}

TEST(GymRulesTest, TheGainAlwaysShowsALeadingZero) {
  const struct {
    int gain;
    const char* text;
  } cases[] = {{10, "+010"}, {30, "+030"}, {50, "+050"}, {5, "+05"}};
  // The sign and a zero precede the number whatever its length, so 5 gives "+05" and 50 gives
  // "+050".
  for (const auto& [gain, text] : cases) EXPECT_EQ(EnergyGainedText(gain), text) << gain;
}

}  // namespace
}  // namespace quillory
