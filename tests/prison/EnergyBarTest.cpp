/*
 * Checks the energy bar's colour between its stops: at 0.325, halfway from 0.15 to 0.5, green is
 * half of 0.65, and fills of -1 and 2 keep the end colours.
 */
#include <gtest/gtest.h>

#include "prison/energy/EnergyManager.h"

namespace quillory {
namespace {

TEST(EnergyBarTest, ItsColourRunsFromRedThroughOrangeToGreen) {
  const struct {
    float fill, red, green;
  } cases[]{{-1, 1, 0},    {0.15f, 1, 0}, {0.325f, 1, 0.325f}, {0.5f, 1, 0.65f}, {0.675f, 0.5f, 0.825f},
            {0.85f, 0, 1}, {2, 0, 1}};
  for (const auto& [fill, red, green] : cases) {
    const Color color = EnergyManager::GetLerpedColor(fill);
    EXPECT_NEAR(color.r, red, 1e-5) << fill;
    EXPECT_NEAR(color.g, green, 1e-5) << fill;
  }
}

}  // namespace
}  // namespace quillory
