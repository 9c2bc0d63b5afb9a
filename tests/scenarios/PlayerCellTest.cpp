/*
 * Builds only the gameplay scene, for a player who already knows the game, and probes the finished
 * cell from chosen points. Parts are looked up by name under the PlayerCell object, and Meets
 * turns a ray cast into the name of the part it strikes, so these tests depend on the names the
 * scene builder gives. Some tests switch off, turn or move a part and then cast again, while the
 * last two measure triangles and light.
 */
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/gameplay/GamePlay.h"
#include "scenes/gameplay/Layers.h"
#include "scenes/gameplay/rooms/PlayerCell.h"
#include "support/GameTest.h"
#include "support/Lighting.h"
#include "support/PlayTest.h"

namespace quillory {
namespace {

class PlayerCellTest : public PlayTest {
 public:
  PlayerCellTest() {
    setup.scenes = {{"GamePlay", BuildGamePlay}};
    PreparePreferences(KnowsTheGame);
  }

  SceneObject& Named(std::string_view name) { return *Root().FindChild("PlayerCell")->FindChild(name); }

  /// The name of the first thing on the way, within 20 m.
  std::string Meets(Vec3 from, Vec3 direction, LayerMask mask = LayerMask::All()) {
    // Frames pass before the cast so that a part the test has just moved or switched off can take
    // its new state.
    Frames();
    const std::optional<Hit> hit = Physics::CastRay({from, direction}, 20, mask);
    return hit ? hit->object->name : "";
  }
};

TEST_F(PlayerCellTest, TheCarpetHidesAHoleThatCanBeWalkedRound) {
  const Vec3 overHole = Flat(kTunnelMouth.Center()) + kUp;
  EXPECT_EQ(Meets(overHole, kDown), "Carpet");
  Named("Carpet").SetActive(false);
  EXPECT_THAT(Meets(overHole, kDown), testing::StartsWith("Chunk"));

  // The nine places form a 3 by 3 grid with steps of 1.1 m, and 4 is skipped because it is the
  // hole itself. For i = 5 the offset is (1, 0, 0) * 1.1, the place to the right of the carpet.
  for (int i = 0; i < 9; ++i) {
    if (i == 4) continue;
    const Vec3 place = overHole + Vec3(i % 3 - 1, 0, i / 3 - 1) * 1.1f;
    EXPECT_EQ(Meets(place, kDown), "Floor") << i;
    // Triggers, such as the boxes that keep decor off the furniture, stand in nobody's way.
    EXPECT_THAT(Physics::OverlapBox({place, {0.25f, 0.9f, 0.25f}}, LayerMask::All(), Triggers::Ignore),
                testing::IsEmpty())
        << i;
  }
}

TEST_F(PlayerCellTest, TheDoorOpensOutwardsAndTheCellStaysClosedWhenItGrows) {
  const Vec3 eye(0, 1.6f, 1);
  Named("Door").transform.SetLocalRotation(Euler(0, 0, 0));
  EXPECT_EQ(Meets(eye, -kForward), "Door");
  Named("Door").transform.SetLocalRotation(Euler(0, kOpenDoorYaw, 0));
  EXPECT_NE(Meets(eye, -kForward), "Door");
  EXPECT_EQ(Meets({0, 1.6f, -0.15f}, -kRight), "Door") << "laid back against the bars in the corridor";

  // The back wall goes to z = 9.2 and the eye to 8.5, so the side walls and the floor must reach
  // nearly as far as the wall does.
  Named("BackWall").transform.SetLocalPosition({0, 0, 9.2f});
  const Vec3 farEnd(0, 1.6f, 8.5f);
  // Past the unseen box that keeps decor off the window.
  EXPECT_EQ(Meets(farEnd, kForward, LayerMask::All().Without(Layers::kZones)), "BackWall");
  EXPECT_EQ(Meets(farEnd, kRight), "Walls");
  EXPECT_EQ(Meets(farEnd, kDown), "Floor");
}

TEST_F(PlayerCellTest, KeepsToItsShareOfTriangles) {
  size_t triangles = 0;
  for (const MeshRenderer* renderer : Root().FindChild("PlayerCell")->FindAllInChildren<MeshRenderer>()) {
    // Three indices make one triangle. A mesh drawn by two renderers counts twice, as it is drawn
    // twice.
    for (const Model::Part& part : renderer->GetModel().parts) triangles += part.mesh->indices.size() / 3;
  }
  EXPECT_LE(triangles, 12000);
}

TEST_F(PlayerCellTest, IsBrightByDayAndReadableByNightFromEverySide) {
  const struct {
    std::string name;
    Vec3 eye;
    Vec3 target;
  } views[] = {
      {"window", {0.1f, 1.6f, 0.15f}, {0, 1.4f, 5}},      {"door", {0.3f, 1.6f, 4.7f}, {0, 1.2f, 0}},
      {"bunk", {1.1f, 1.6f, 1.3f}, {-2, 1.25f, 3}},       {"washing", {-0.7f, 1.6f, 1.9f}, {2, 1.15f, 3.9f}},
      {"sale-table", {-0.4f, 1.6f, 2}, {2, 1.25f, 0.9f}}, {"corridor", {-1.8f, 1.6f, -3.5f}, {0.2f, 1.55f, 1}},
  };
  Transform& camera = Root().FindInChildren<Camera>()->object.transform;
  for (const auto& [name, eye, target] : views) {
    camera.SetPose(eye, LookRotation(target - eye));
    ExpectWellLit(*this, "cell", name);
  }
}

}  // namespace
}  // namespace quillory
