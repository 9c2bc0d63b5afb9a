/*
 * Checks curves against values worked out by hand, between, outside and without keys.
 */
#include <gtest/gtest.h>

#include "engine/math/Curve.h"

namespace quillory {

TEST(Curve, EasesBetweenKeysFollowsTheirSlopesAndIsLevelOutside) {
  // 3 * 0.25^2 - 2 * 0.25^3 = 0.1875 - 0.03125.
  EXPECT_FLOAT_EQ(Curve::EaseInOut().At(0.25f), 0.15625f);
  // Keys are given out of order on purpose.
  const Curve line({{4, 9, 2}, {0, 1, 2}});
  EXPECT_FLOAT_EQ(line.At(1), 3);
  EXPECT_EQ(line.At(-1), 1);
  EXPECT_EQ(line.At(5), 9);
  EXPECT_EQ(Curve().At(1), 0);
}

}  // namespace quillory
