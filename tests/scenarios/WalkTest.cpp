/*
 * Walks and pushes the player through every room to show that open doors let him reach each one
 * and that shut doors, walls and furniture hold him. Reaching is tested with WalkTo, by joystick
 * and by keys. Holding is tested with blind pushes in random directions, checked against the
 * bounds of the room and against a floor plan made from the drawn triangles, so that a thing
 * without a collider is noticed too. Both tests set the doors first, since the way through the
 * rooms and the floor plan depend on them.
 */
#include <map>
#include <random>

#include "core/interaction/ContinuousButtonHandler.h"
#include "core/interaction/GameplayCanvas.h"
#include "core/prefs/PrefsManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "prison/guard/GuardManager.h"
#include "prison/lunch/LunchManager.h"
#include "scenes/gameplay/rooms/Corridor.h"
#include "scenes/gameplay/rooms/PlayerCell.h"
#include "scenes/gameplay/rooms/Warehouse.h"
#include "scenes/gameplay/rooms/hall/HallShell.h"
#include "support/GameTest.h"

namespace quillory {
namespace {

using testing::HasSubstr;
using testing::PrintToString;
using testing::ThrowsMessage;

/// Where on the floor plan something is drawn between the knees and the eyes, whether or not it has a collider.
class DrawnObstacles {
 public:
  // The plan is taken once, as things stand at this moment. What moves later keeps its old
  // squares, and the plan points to the objects without owning them.
  explicit DrawnObstacles(const SceneObject& root) {
    for (const MeshRenderer* renderer : root.FindAllInChildren<MeshRenderer>()) {
      if (!renderer->IsRunning()) continue;
      for (const Model::Part& part : renderer->GetModel().parts) {
        for (size_t i = 0; i < part.mesh->indices.size(); i += 3) {
          std::array<Vec3, 3> triangle = part.mesh->Corners(i);
          for (Vec3& corner : triangle) corner = renderer->transform.PointToWorld(corner);
          Add(renderer->object, triangle);
        }
      }
    }
  }

  /// Null where nothing is.
  const SceneObject* At(Vec3 place) const {
    const auto found = squares.find(SquareOf(place));
    return found == squares.end() ? nullptr : found->second;
  }

 private:
  static constexpr float kSquare = 0.1f;
  // A triangle is noticed only if it crosses one of these heights, so what lies wholly below 0.4 m
  // or above 1.6 m is no obstacle.
  static constexpr float kHeights[] = {0.4f, 0.75f, 1.2f, 1.6f};

  static std::pair<int, int> SquareOf(Vec3 place) {
    // Rounded down rather than towards zero, so that -0.05 falls in square -1 and 0.05 in square 0
    // instead of both sharing one.
    return {FloorToInt(place.x / kSquare), FloorToInt(place.z / kSquare)};
  }

  void Add(const SceneObject& object, const std::array<Vec3, 3>& triangle) {
    for (const float height : kHeights) {
      std::vector<Vec3> cut;
      for (size_t i = 0; i < 3; ++i) {
        const Vec3 a = triangle[i];
        const Vec3 b = triangle[(i + 1) % 3];
        // An edge is cut if its ends lie on different sides of the height, and a corner exactly at
        // the height counts as above it. A triangle therefore gives no cut or exactly two: corners
        // at 0, 1 and 1 m cut at 0.4 m on the two edges that meet in the low corner. This is why
        // cut[1] can be read whenever the list is not empty.
        if ((a.y < height) != (b.y < height)) cut.push_back(Lerp(a, b, InverseLerp(a.y, b.y, height)));
      }
      if (cut.empty()) continue;
      // Steps of half a square, 5 cm, keep a long cut from leaving gaps. Where several objects
      // share a square, the last one stays.
      for (float along = 0; along <= Distance(cut[0], cut[1]); along += kSquare / 2) {
        squares[SquareOf(MoveTowards(cut[0], cut[1], along))] = &object;
      }
    }
  }

  std::map<std::pair<int, int>, const SceneObject*> squares;
};

// The place is where a walk ends and the pushes begin, and the bounds are what no push may leave.
struct Room {
  std::string name;
  Vec3 place;
  Bounds inside;
};

// Cells on the south side run from their front towards negative z, the others towards positive z.
// The place lies 60% of the way from the middle to the front: in a northern cell of depth d that
// is z = 0.2 d.
Room Cell(std::string name, float bay, bool isSouth = false) {
  const float front = isSouth ? kSouthFront : 0;
  const Vec3 middle(bay * kCellSpacing, 0, front + (isSouth ? -kCellDepth : kCellDepth) / 2);
  return {std::move(name), Lerp(middle, {middle.x, 0, front}, 0.6f),
          Bounds::Around(middle, {2 * kCellHalfWidth, 1, kCellDepth})};
}

// The order is the route of the walk, each room being reached from the one before. The corridor
// has to stay first, because kRooms[0] is the place that must be out of reach while the doors are
// shut.
const Room kRooms[] = {
    {"corridor", {-6, 0, kCorridorMiddle}, {kCorridor.min - kForward * kCellDepth, kCorridor.max + kRight * 0.4f}},
    Cell("tailor", -2),
    Cell("runner", -2, true),
    Cell("tool-maker", -1),
    {"warehouse", {-2.4f, 0, -7.5f}, kWarehouse},
    Cell("cook", 1),
    Cell("body-builder", 2),
    {"hall", {15, 0, kHallAisleZ}, kHallInside},
    Cell("cell", 0),
};

class WalkTest : public GameTest {
 public:
  /// The pushes take hours of game time: the guard would arrest whoever is out of his cell meanwhile, and lunch would
  /// open the doors. The inmates would be in the way in their cells, and not where they were when the obstacles were
  /// taken down.
  void SetUp() override {
    Game().GuardManager->isGuardOffDebug = true;
    Game().LunchManager->SetEnabled(false);
    Named("Inmates").SetActive(false);
  }

  void SetDoors(bool areOpen) {
    for (const Collider* collider : Named("").FindAllInChildren<Collider>()) {
      const std::string& name = collider->object.name;
      if (name != "Door" && name != "HallDoor") continue;
      const float openYaw = name == "Door" ? kOpenDoorYaw : kHallDoorOpenYaw;
      collider->transform.SetLocalRotation(Euler(0, areOpen ? openYaw : 0, 0));
    }
    // Once the chest is opened the shutter stays up for as long as the player is out of his cell.
    PrefsManager::isTreasureState = areOpen ? 1 : 0;
    // The shutter is played directly as well, so that it does not depend on the warehouse noticing
    // the changed state.
    The<Animator>("Warehouse/Shutter").Play(areOpen ? "Open" : "Shut");
  }
};

TEST_F(WalkTest, EveryRoomCanBeReachedByJoystickAndByKeys) {
  SetDoors(false);
  EXPECT_THAT([&] { WalkTo(kRooms[0].place); }, ThrowsMessage<std::exception>(HasSubstr("no way leads")));
  SetDoors(true);
  for (const Steering each : {Steering::Joystick, Steering::Keys}) {
    steering = each;
    for (const Room& room : kRooms) {
      WalkTo(room.place);
      EXPECT_THAT(Feet(), IsNear(room.place, 0.3f)) << room.name;
    }
    for (const char* thing : {"MerchantStall/Counter", "PlayerCell/Toilet", "PlayerCell/Bed", "PlayerCell/Plate"}) {
      WalkUpTo(Named(thing));
    }
  }
}

TEST_F(WalkTest, NoPushLeadsThroughAnythingOrOutOfALockedRoom) {
  SetDoors(false);
  // Made after the doors are shut, so that they are in the plan where they block the way.
  const DrawnObstacles drawn(Named(""));
  // The fixed seed gives the same directions on every run, so a failure can be repeated.
  std::mt19937 random(1);
  std::map<std::string, Vec3> walkedInto;
  for (const Room& room : kRooms) {
    PlaceAt(room.place);
    const Vec3 size = room.inside.Size();
    // One push for each square metre of the room: 3 by 4 m gives 12. Each starts where the one
    // before ended.
    for (int push = 0; push < RoundToInt(size.x * size.z); ++push) {
      Face(static_cast<float>(random() % 360));
      KeyDown(Key::W);
      for (int moment = 0; moment < 60; ++moment) {
        Frames(2);
        // Only noted here and checked after all the rooms, so one run names every object that was
        // walked into, with the last place where it happened.
        if (const SceneObject* object = drawn.At(Feet())) walkedInto[object->Path()] = Feet();
      }
      KeyUp(Key::W);
      // Flat takes the height out of the comparison with the bounds, so climbing or sinking is
      // checked apart. Leaving the room ends the test, as the pushes that follow would start
      // outside.
      ASSERT_TRUE(room.inside.Contains(Flat(Feet())) && std::abs(Feet().y) < 0.3f)
          << "out of the " << room.name << " at " << PrintToString(Feet());
    }
  }
  EXPECT_THAT(walkedInto, testing::IsEmpty());
}

TEST_F(WalkTest, TheEarthUnderTheCarpetArmsTheHoldAndCanBeSteppedOutOf) {
  SetDoors(true);  // Round the open hole the cell alone is too narrow for the way out to be found.
  Named("PlayerCell/Carpet").SetActive(false);
  LookAt(kTunnelMouth.Center());
  EXPECT_TRUE(Game().GameplayCanvas->actionBttnContinuous->isOn);
  Screenshot("walk-earth");
  PlaceAt(Flat(kTunnelMouth.Center()));
  Wait(1);
  // The feet have to sink a little into the mouth, or the walk out of it would prove nothing.
  EXPECT_LT(Feet().y, -0.02f);
  EXPECT_FALSE(Player().IsHeightSuitableToClimb());
  WalkTo({0, 0, 0.8f});
  EXPECT_NEAR(Feet().y, 0, 0.02f);
}

}  // namespace
}  // namespace quillory
