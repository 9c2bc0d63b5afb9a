/*
 * Tests the lunch hall twice: alone, by probing its geometry with physics casts and its drawing
 * cost with the renderer's counts, and inside the gameplay scene, by finding paths to it and
 * judging its light. In the first fixture the scene builder fills `hall`, and the tests read their
 * seats, spots and door hinge from there. Both the budget and the lighting test go through the
 * same table of views.
 */
#include "engine/navigation/NavigationSurface.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "scenes/gameplay/GamePlay.h"
#include "scenes/gameplay/rooms/hall/LunchHall.h"
#include "support/Lighting.h"
#include "support/PlayTest.h"

namespace quillory {
namespace {

const struct {
  std::string name;
  Vec3 eye;
  // A point to look at, not a direction: the tests subtract the eye from it.
  Vec3 target;
} kViews[] = {
    {"entrance", {12.9f, 1.6f, -3}, {28, 1.9f, -3}},   {"counter", {23.6f, 1.6f, -2.2f}, {28, 2.1f, -3}},
    {"games", {14, 1.6f, -2.6f}, {21, 1.7f, 4}},       {"boss", {25, 1.6f, 2}, {30, 1.3f, 3.1f}},
    {"gym", {25.2f, 1.6f, -6.2f}, {27.8f, 1.3f, -10}}, {"court", {20.5f, 1.6f, -3.8f}, {16.4f, 2, -11}},
    {"exit", {25.8f, 1.6f, -3.4f}, {12, 2, -2}},       {"door", {8, 1.6f, -2.4f}, {12, 2, -3}},
};

/// The hall alone.
class LunchHallTest : public PlayTest {
 protected:
  LunchHallTest() {
    setup.scenes = {{"Hall", [this](SceneObject& root) {
                       hall = BuildLunchHall(root);
                       root.AddChild("Camera").Add<Camera>();
                     }}};
  }

  // The box is centred 1 above the spot and its vertical 0.9 is less than that, so the floor under
  // the spot does not count as an obstacle.
  static bool HasStandingRoom(const Transform& spot) {
    return Physics::OverlapBox({spot.Position() + kUp, {0.3f, 0.9f, 0.3f}}).empty();
  }

  LunchHall hall;
};

TEST_F(LunchHallTest, ThereIsASeatAtEverySeatAndRoomAtEveryPlaceToStand) {
  Frames();
  ASSERT_GE(hall.dining.seats.size(), 8);
  for (const auto& [seat, approach] : hall.dining.seats) {
    EXPECT_NEAR(Physics::CastRay({seat->Position() + kUp, kDown}).value().point.y, 0.45f, 0.01f);
    // Cast from just above the seat along its facing, this shows that the seat is turned to a
    // table no more than 0.5 away.
    EXPECT_EQ(Physics::CastRay({seat->Position() + kUp * 0.6f, seat->Forward()}, 0.5f).value().object->name,
              "MessTable");
    EXPECT_TRUE(HasStandingRoom(*approach));
  }
  for (const Ref<Transform>& spot : {hall.doorGuardPost, hall.counterGuardPost, hall.servery.chefSpot,
                                     hall.servery.dinerSpot, hall.games.slap.opponentSpot, hall.court.freeThrowSpot}) {
    EXPECT_TRUE(HasStandingRoom(*spot)) << spot->object.name;
  }
}

TEST_F(LunchHallTest, TheDoorIsTheOnlyWayOut) {
  Frames();
  // As built the door stands open: a body-sized box swept from x = 25 down the aisle to x = 5
  // meets nothing.
  EXPECT_FALSE(Physics::CastBox({{25, 1.1f, kHallAisleZ}, {0.9f, 1, 0.9f}}, -kRight, 20));
  // An unrotated hinge is a shut door. From here each of the 21 pitches times 72 yaws, 1512 rays,
  // must hit something.
  hall.shell.doorHinge->transform.SetLocalRotation({});
  for (int pitch = -80; pitch <= 20; pitch += 5) {
    for (int yaw = 0; yaw < 360; yaw += 5) {
      const Vec3 direction = Euler(float(pitch), float(yaw), 0) * kForward;
      EXPECT_TRUE(Physics::CastRay({{16, 1.6f, kHallAisleZ}, direction}, 30)) << pitch << ", " << yaw;
    }
  }
}

TEST_F(LunchHallTest, LeavesRoomInTheBudgetForItsPeople) {
  size_t triangles = 0;
  for (const MeshRenderer* renderer : Root().FindAllInChildren<MeshRenderer>()) {
    for (const Model::Part& part : renderer->GetModel().parts) triangles += part.mesh->indices.size() / 3;
  }
  EXPECT_LE(triangles, 40'000);
  SetScreenSize({420, 180});
  TheRenderer().Draw();  // The first picture draws all the shadows too.
  for (const auto& [name, eye, target] : kViews) {
    Camera::Live()->transform.SetPose(eye, LookRotation(target - eye));
    TheRenderer().Draw();
    EXPECT_LE(TheRenderer().Stats().drawCalls, 48) << name;
  }
}

class LunchHallInPlayTest : public PlayTest {
 protected:
  LunchHallInPlayTest() { setup.scenes = {{"GamePlay", BuildGamePlay}}; }
};

TEST_F(LunchHallInPlayTest, EveryPartCanBeWalkedToFromTheCorridor) {
  Frames();
  for (const char* name : {"Approach", "DinerSpot", "PlayerSpot", "GuardPost", "FreeThrowSpot"}) {
    const Vec3 spot = Root().FindChild("LunchHall")->FindChild(name)->transform.Position();
    // The path's last point is compared with the spot, so a path that stops short fails.
    EXPECT_LT(Distance(NavigationSurface::FindPath({0, 0, kHallAisleZ}, spot).back(), spot), 0.3f) << name;
  }
}

TEST_F(LunchHallInPlayTest, IsBrightByDayAndReadableByNightFromEverySide) {
  SetScreenSize({800, 450});
  for (const auto& [name, eye, target] : kViews) {
    Camera::Live()->transform.SetPose(eye, LookRotation(target - eye));
    ExpectWellLit(*this, "hall", name);
  }
}

}  // namespace
}  // namespace quillory
