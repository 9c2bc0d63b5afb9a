/*
 * Sweeps the camera round the gameplay scene and holds each picture to a limit of draw calls and
 * triangles. Each test first fills the scene in its own way, then runs the sweep at low and at
 * high quality. The sweep sets the screen size and the global quality itself, so the two calls do
 * not depend on each other.
 */
#include "core/prefs/PrefsManager.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsQuality.h"
#include "engine/render/Renderer.h"
#include "scenes/gameplay/GamePlay.h"
#include "services/AppSettings.h"
#include "support/GameTest.h"
#include "support/LunchServed.h"
#include "support/PlayTest.h"

namespace quillory {
namespace {

/// Where the most is in sight; every room belongs here. The last three are in the hall.
constexpr Vec3 kViewpoints[] = {{0, 1.6f, 4.6f}, {0, 1.6f, 0.4f}, {-6, 1.6f, -3},
                                {13, 1.6f, -3},  {21, 1.6f, -3},  {26, 1.6f, 1}};

class DrawBudgetTest : public PlayTest {
 protected:
  DrawBudgetTest() {
    setup.scenes = {{"GamePlay", BuildGamePlay}};
    PreparePreferences(KnowsTheGame);
  }

  void ExpectEveryViewWithin(GraphicsQuality quality, RenderStats budget) {
    // Only counts are read from these pictures, so a small screen will do.
    SetScreenSize({420, 180});
    Renderer& renderer = TheRenderer();
    graphicsQuality = quality;
    renderer.Draw();  // The first picture draws all the shadows too.
    for (const Vec3& viewpoint : kViewpoints) {
      // Eight headings, 0 to 315 degrees, at six viewpoints make 48 views for each quality level.
      for (int yaw = 0; yaw < 360; yaw += 45) {
        SCOPED_TRACE(testing::Message() << testing::PrintToString(viewpoint) << ", yaw " << yaw);
        // No Wait comes between posing and drawing, so the game gets no time to move the camera
        // back.
        Camera::Live()->transform.SetPose(viewpoint, Euler(5, static_cast<float>(yaw), 0));
        renderer.Draw();
        // A view over budget does not stop the sweep; the trace above names its viewpoint and
        // heading.
        EXPECT_LE(renderer.Stats().drawCalls, budget.drawCalls);
        EXPECT_LE(renderer.Stats().triangles, budget.triangles);
      }
    }
  }
};

TEST_F(DrawBudgetTest, NoViewCostsMoreThanItsLevelAllows) {
  ExpectEveryViewWithin(GraphicsQuality::Low, {.drawCalls = 150, .triangles = 100'000});
  ExpectEveryViewWithin(GraphicsQuality::High, {.drawCalls = 300, .triangles = 200'000});
}

TEST_F(DrawBudgetTest, NoViewCostsMoreThanItsLevelAllowsWithEverybodyInTheHallAtLunch) {
  PreparePreferences(ServeLunch);
  // The sweep lets no game time pass, so the hall has to fill before it starts.
  Wait(2);
  ExpectEveryViewWithin(GraphicsQuality::Low, {.drawCalls = 150, .triangles = 100'000});
  ExpectEveryViewWithin(GraphicsQuality::High, {.drawCalls = 300, .triangles = 200'000});
}

TEST_F(DrawBudgetTest, NoViewCostsMoreThanItsLevelAllowsWithEveryBillboardHung) {
  // The destructor drops the override even if the test ends early, so later tests read their usual
  // settings. The object is made before the preferences are prepared, so the override is in place
  // from then on.
  struct TestingBuild {
    TestingBuild() { AppSettings::Override("testing.json", R"({"billboards": {"isTestingBuild": true}})"); }
    ~TestingBuild() { AppSettings::ForgetOverride(); }
  } testing;
  PreparePreferences([](Preferences& prefs) {
    KnowsTheGame(prefs);
    prefs.SetInt(PrefsManager::currentExpansionNum.key, 4);
  });
  Wait(1);
  ExpectEveryViewWithin(GraphicsQuality::Low, {.drawCalls = 150, .triangles = 100'000});
  ExpectEveryViewWithin(GraphicsQuality::High, {.drawCalls = 300, .triangles = 200'000});
}

}  // namespace
}  // namespace quillory
