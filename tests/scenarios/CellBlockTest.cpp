/*
 * Checks the cell block as a place: whether guards can reach their spots, whether walls and floors
 * are closed, how bright the rooms are and what they cost to draw. One table of views feeds the
 * sweep for gaps, the light test and the budget test, so a view added there is covered by all
 * three. The scene is built by the game's own builder on top of PlayTest, and the tests query its
 * navigation, physics and renderer directly instead of playing.
 */
#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsQuality.h"
#include "engine/render/Renderer.h"
#include "scenes/gameplay/GamePlay.h"
#include "scenes/gameplay/Layers.h"
#include "support/GameTest.h"
#include "support/Lighting.h"
#include "support/PlayTest.h"

namespace quillory {
namespace {

// The light test uses both eye and target. The budget test turns on the spot at the eye, and the
// sweep for gaps takes only the eye's place on the floor plan.
struct View {
  std::string name;
  Vec3 eye;
  Vec3 target;
};

const View kViews[] = {
    {"east", {-11.3f, 1.6f, -3.2f}, {0, 2.6f, -3}},         {"west", {11, 1.6f, -2.6f}, {0, 2.6f, -3}},
    {"from-the-cell", {0, 1.6f, 0.2f}, {-1, 2, -6}},        {"gate", {-7.5f, 1.6f, -2.6f}, {-12, 2.4f, -3.2f}},
    {"tool-maker", {-5.3f, 1.6f, 0.3f}, {-4.4f, 1.3f, 4}},  {"cook", {4.3f, 1.6f, 0.3f}, {5.3f, 1.3f, 4}},
    {"body-builder", {9.6f, 1.6f, -0.3f}, {9.6f, 1.3f, 4}}, {"tailor", {-9.6f, 1.6f, -0.2f}, {-9.4f, 1.3f, 4}},
    {"runner", {-9.6f, 1.6f, -5.9f}, {-9.7f, 1.3f, -10}},   {"warehouse", {0.6f, 1.6f, -6.6f}, {-3, 1.5f, -11}},
    {"stall", {4.2f, 1.6f, -2.2f}, {4.9f, 1.7f, -8}},       {"booth", {8.4f, 1.6f, -2.8f}, {9.6f, 1.6f, -8}},
};

class CellBlockTest : public PlayTest {
 public:
  CellBlockTest() {
    setup.scenes = {{"GamePlay", BuildGamePlay}};
    PreparePreferences(KnowsTheGame);
  }

  Camera& AddCamera() {
    auto& camera = Root().AddChild("TestCamera").Add<Camera>();
    // The high order ranks this camera above the scene's own, so that the pictures are taken from
    // it. The frames that follow let it take effect.
    camera.order = 100;
    Frames();
    return camera;
  }

  Vec3 PlaceOf(std::string_view name) { return Root().FindChild(name)->transform.Position(); }
};

TEST_F(CellBlockTest, GuardsCanWalkToEverySpotFromWhereThePlayerCannotGo) {
  Frames();
  const Vec3 spawn = Root().FindChild("GuardsPassage")->FindChild("SpawnSpot")->transform.Position();
  const auto expectReachable = [&](Vec3 spot) {
    // A path that cannot reach the spot ends somewhere else, so its last point is what gets
    // measured.
    EXPECT_LT(Distance(NavigationSurface::FindPath(spawn, spot).back(), spot), 0.15f) << spot.x << ", " << spot.z;
  };
  for (const char* cell : {"ToolMakerCell", "CookCell", "BodyBuilderCell", "TailorCell", "RunnerCell"}) {
    for (const char* spot : {"IdleSpot", "TrainingSpot", "SellSpot", "Bedside", "Walk"}) {
      expectReachable(Root().FindChild(cell)->FindChild(spot)->transform.Position());
    }
  }
  for (const char* spot : {"CellFrontSpot", "MerchantSpot", "Carpet"}) expectReachable(PlaceOf(spot));
  expectReachable({-5.2f, 0, -9.6f});

  // Looking sideways from the gate at a height of 1, the first thing met within 3 units has to be
  // on the zones layer. That barrier stops the player, while the paths above show that guards get
  // through.
  EXPECT_EQ(Physics::CastRay({PlaceOf("GateSpot") + kUp, -kRight}, 3).value().object->GetLayer(), Layers::kZones);
}

TEST_F(CellBlockTest, EveryRoomHasAFloorAndNoGapInItsWalls) {
  Frames();
  for (const View& view : kViews) {
    // The sweep takes 180 directions. The extra 0.3 degrees keeps each ray off the exact axes,
    // where it could run along a wall or a seam.
    for (int yaw = 0; yaw < 360; yaw += 2) {
      const Vec3 from = Flat(view.eye) + kUp * 0.9f;
      const Vec3 way = Euler(0, float(yaw) + 0.3f, 0) * kForward;
      const std::optional<Hit> wall = Physics::CastRay({from, way}, 60);
      ASSERT_TRUE(wall) << view.name << ' ' << yaw;
      // Steps back 0.05 from the wall and looks down. From a height of 0.9 the ray reaches 0.4
      // below floor level, so a floor that stops short of the wall is noticed.
      ASSERT_TRUE(Physics::CastRay({wall->point - way * 0.05f, kDown}, 1.3f)) << view.name << ' ' << yaw;
    }
  }
}

TEST_F(CellBlockTest, EveryRoomIsBrightByDayAndReadableByNight) {
  Transform& camera = AddCamera().object.transform;
  for (const auto& [name, eye, target] : kViews) {
    camera.SetPose(eye, LookRotation(target - eye));
    ExpectWellLit(*this, "block", name);
  }
}

TEST_F(CellBlockTest, EveryViewLeavesRoomInTheBudgetForPeopleAndTheHud) {
  // Taken off each budget before the rooms are measured: on Low they may use 125 draws and 71,000
  // triangles, on High 275 and 171,000.
  constexpr RenderStats kReserved{.drawCalls = 25, .triangles = 29'000};
  // The rooms alone: the people are what the room is left for.
  for (Animator* figure : Root().FindAllInChildren<Animator>()) {
    if (figure->object.name == "Body") figure->object.SetActive(false);
  }
  const std::pair<GraphicsQuality, RenderStats> budgets[] = {{GraphicsQuality::Low, {150, 100'000}},
                                                             {GraphicsQuality::High, {300, 200'000}}};
  // Has the 7:3 shape of a 1680 by 720 screen, so the view is as wide as there, but with few
  // pixels, since 144 pictures are drawn for each tier.
  SetScreenSize({168, 72});
  Camera& camera = AddCamera();
  std::vector<Vec3> eyes{{0, 1.6f, 4.5f},   {-6, 1.6f, -11.5f}, {-10.5f, 1.6f, -10.5f},
                         {-10, 1.6f, 4.5f}, {14, 1.6f, -3},     {23, 1.6f, -3}};
  for (const View& view : kViews) eyes.push_back(view.eye);

  for (const auto& [tier, budget] : budgets) {
    graphicsQuality = tier;
    // Low hides clutter beyond 10 and furnishings beyond 13. High has to write 0 for both, or the
    // limits of the Low round before it would still apply.
    camera.layerCullDistances[Layers::kClutter.Index()] = tier == GraphicsQuality::Low ? 10 : 0;
    camera.layerCullDistances[Layers::kFurnishings.Index()] = tier == GraphicsQuality::Low ? 13 : 0;
    TheRenderer().Capture();  // The first picture draws the sun's whole shadow map.
    RenderStats most;
    for (const Vec3& eye : eyes) {
      for (int yaw = 0; yaw < 360; yaw += 45) {
        camera.object.transform.SetPose(eye, Euler(0, float(yaw), 0));
        TheRenderer().Capture();
        const RenderStats cost = TheRenderer().Stats();
        const std::string where = fmt::format("at {}, {} facing {}", eye.x, eye.z, yaw);
        EXPECT_LE(cost.drawCalls + kReserved.drawCalls, budget.drawCalls) << where;
        EXPECT_LE(cost.triangles + kReserved.triangles, budget.triangles) << where;
        // The two maxima are kept apart and may come from different views.
        most = {std::max(most.drawCalls, cost.drawCalls), std::max(most.triangles, cost.triangles)};
      }
    }
    fmt::print("At most {} draws and {} triangles\n", most.drawCalls, most.triangles);
  }
}

}  // namespace
}  // namespace quillory
