/*
 * Checks each listed ease at a quarter of its way and then scans it in small steps for jumps.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace quillory {

TEST(Ease, EachHasItsShapeAndRunsFromZeroToOneWithoutAJump) {
  // For example, InQuad gives 0.25 * 0.25 = 0.0625 and OutQuad 1 - 0.75 * 0.75 = 0.4375.
  const std::pair<Ease, float> atAQuarter[] = {
      {Ease::Linear, 0.25f},        {Ease::InSine, 0.0761f},  {Ease::OutSine, 0.3827f},  {Ease::InOutSine, 0.1464f},
      {Ease::InQuad, 0.0625f},      {Ease::OutQuad, 0.4375f}, {Ease::InOutQuad, 0.125f}, {Ease::OutCubic, 0.5781f},
      {Ease::OutQuint, 0.7627f},    {Ease::InBack, -0.0641f}, {Ease::OutBack, 0.8174f},  {Ease::OutBounce, 0.4727f},
      {Ease::InOutBounce, 0.1172f}, {Ease::OutFlash, 0.4375f}};
  for (const auto& [ease, expected] : atAQuarter) {
    SCOPED_TRACE(static_cast<int>(ease));
    EXPECT_NEAR(Evaluate(ease, 0.25f), expected, 1e-3);
    // Starts before 0 and ends past 1, so a jump at either end is caught too.
    for (float t = -0.01f; t < 1.01f; t += 0.001f) ASSERT_NEAR(Evaluate(ease, t), Evaluate(ease, t + 0.001f), 0.01);
  }
}

}  // namespace quillory
