/*
 * Pins down the conventions other code relies on: the sense and order of rotations, how angles
 * read back, how halves round and which bounds a random draw includes.
 */
#include <set>

#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "support/AppTest.h"

namespace quillory {
namespace {

TEST(Math, PositivePitchLooksDownAndPositiveYawTurnsRight) {
  EXPECT_THAT(Euler(90, 0, 0) * kForward, IsNear(kDown, 1e-5f));
  EXPECT_THAT(Euler(0, 90, 0) * kForward, IsNear(kRight, 1e-5f));
  // Roll takes right to up, pitch takes up to forward, and yaw takes forward back to right.
  EXPECT_THAT(Euler(90, 90, 90) * kRight, IsNear(kRight, 1e-5f)) << "roll, then pitch, then yaw";
  EXPECT_LT(AngleBetween(LookRotation({1, -1, 0}), Euler(45, 90, 0)), 0.01f);
}

TEST(Math, EulerAnglesReadBackWithinAFullTurn) {
  // Angles read back from 0 up to 360, and a pitch past vertical comes back as its equal: 120
  // becomes 60 with yaw and roll turned by 180.
  const std::pair<Vec3, Vec3> cases[] = {
      {{0, 0, 0}, {0, 0, 0}},     {{-10, -90, 20}, {350, 270, 20}}, {{30, 400, -5}, {30, 40, 355}},
      {{90, 30, 0}, {90, 30, 0}}, {{-90, 30, 0}, {270, 30, 0}},     {{120, 0, 0}, {60, 180, 180}},
  };
  for (const auto& [given, read] : cases) EXPECT_THAT(EulerAngles(Euler(given)), IsNear(read, 0.01f));
}

TEST(Math, RoundingTakesHalvesToEvenAndSurvivesAbsurdValues) {
  // NaN gives 0, and values too large for an int stop at its limit.
  const std::pair<float, int> cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-1.5f, -2}, {NAN, 0}, {1e30f, INT_MAX}};
  for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
}

TEST(Math, AnIntegerDrawLeavesItsUpperBoundOut) {
  RandomStream random(7);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 2));
  EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
  // An empty range returns its lower bound.
  EXPECT_EQ(random.Range(2, 2), 2);
}

}  // namespace
}  // namespace quillory
