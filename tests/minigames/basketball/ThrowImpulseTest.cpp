/*
 * Checks that a throw adds up two independent parts: a level push towards the target and a
 * vertical push that follows the view's pitch.
 */
#include <gtest/gtest.h>

#include "minigames/basketball/BasketBallManager.h"
#include "support/AppTest.h"

namespace quillory {
namespace {

TEST(ThrowImpulseTest, ThePushRunsLevelTowardsTheTargetAndRisesWithTheView) {
  const Vec3 held{0.2f, 1.4f, 0.5f};
  const struct {
    const char* view;
    Vec3 target;
    float pitch;
    Vec3 push;
  } cases[] = {
      {"straight ahead", {0.2f, 1.4f, 10.5f}, 0, {0, 0, 5}},
      {"up at 30 degrees", {0.2f, 6.4f, 9.16f}, 0.5f, {0, 5, 5}},
      {"down at 30 degrees, along x", {8.86f, -3.6f, 0.5f}, -0.5f, {5, -5, 0}},
      {"to the side and above", {3.2f, 9.4f, 4.5f}, 0.8f, {3, 8, 4}},
      {"straight up", {0.2f, 11.4f, 0.5f}, 1, {0, 10, 0}},
      {"at the ball itself", held, 0, {0, 0, 0}},
  };
  for (const auto& [view, target, pitch, push] : cases) {
    SCOPED_TRACE(view);
    // For the target 3 to the side, 8 up and 4 ahead, the level distance is 5, so a level push of
    // 5 splits into 3 and 4, and the pitch of 0.8 times 10 gives 8.
    const Vec3 impulse = ThrowImpulse(held, target, pitch, 5, 10);
    EXPECT_NEAR(impulse.x, push.x, 1e-4f);
    EXPECT_NEAR(impulse.y, push.y, 1e-4f);
    EXPECT_NEAR(impulse.z, push.z, 1e-4f);
  }
}

}  // namespace
}  // namespace quillory
