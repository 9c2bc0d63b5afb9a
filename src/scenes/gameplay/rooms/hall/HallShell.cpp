/*
 * Builds the hall's shell by cutting boxes out of larger boxes: what Pierced leaves over becomes
 * both the visible mesh and, often with fewer holes, the colliders. Floor, walls, lamps and door
 * frame go below one static "Fixtures" object, while the roof and the door hang directly on the
 * hall, so that the roof can be handled apart and the door can turn. The bay grid ties windows,
 * piers, trusses, skylights and lamps together.
 */
#include "scenes/gameplay/rooms/hall/HallShell.h"

#include "art/building/Bars.h"
#include "art/building/Fittings.h"
#include "art/building/Signs.h"
#include "art/canteen/HallRoof.h"
#include "art/kit/Solids.h"
#include "art/textures/Surfaces.h"
#include "engine/render/StaticGeometry.h"
#include "scenes/gameplay/Layers.h"
#include "scenes/gameplay/rooms/Corridor.h"
#include "scenes/gameplay/rooms/WindowGlass.h"

namespace quillory {
namespace {

using namespace Palette;

constexpr float kThickness = 0.4f;
// The inside grown by the wall's 0.4 m in x and z but not in y, so cutting the inside out of it
// leaves four walls without a floor or ceiling.
constexpr Bounds kOutside{{12, 0, -11.4f}, {30.8f, 6, 5.4f}};
constexpr int kBays = 5;
// Five bays of 3.6 m fill the 18 m between x = 12.4 and 30.4; a change to one number needs a
// change to the others.
constexpr float kBayWidth = 3.6f;
constexpr Vec2 kWindowSize{1.8f, 2.8f};
constexpr float kWindowY = 3.2f;
constexpr Vec2 kSkylightSize{2, 3};
constexpr Vec2 kDoorSize{2.4f, 2.7f};
constexpr Color kSteelwork = Lerp(kTeal, kNavy, 0.45f);

/// The cell block's corridor ends at the outer half of the west wall.
constexpr Bounds kCorridorEnd{{12, 0, -6.4f}, {12.2f, 7.3f, 0.4f}};

float BayMiddle(int bay) { return kHallInside.min.x + kBayWidth * (static_cast<float>(bay) + 0.5f); }

void BuildFloor(SceneObject& fixtures) {
  const Bounds slab{kOutside.min + kDown * 0.2f, Flat(kOutside.max)};
  const Bounds aisle{{kOutside.min.x, -1, kHallAisleZ - 1}, {kOutside.max.x, 1, kHallAisleZ + 1}};
  const Blocks sides = Pierced(slab, {aisle});
  // Cutting the sides out of the slab leaves just the aisle, z = -4 to -2, for the second colour.
  // The collider stays one whole slab.
  const Shape tiles = Clad(ShapeOf(sides), Surface::FloorTile, Lerp(kCream, kConcrete, 0.4f)) +
                      Clad(ShapeOf(Pierced(slab, sides)), Surface::FloorTile, Lerp(kTeal, kSteel, 0.4f));
  AddColliders(Place(fixtures, "Floor", tiles.Glossy(0.3f)), {slab});
}

void BuildWalls(SceneObject& fixtures) {
  // Centred on the floor with twice the door's height, so the part above ground is 2.7 m high. Its
  // 1 m depth cuts through both halves of the wall.
  const Bounds doorway = Bounds::Around({12.2f, 0, kHallAisleZ}, {1, 2 * kDoorSize.y, kDoorSize.x});
  Blocks openings{kHallInside, doorway, kCorridorEnd};
  const Blocks corridorEnd = Pierced(kCorridorEnd, {doorway});
  // Taken before the windows join the openings, so the colliders have no holes there and nothing
  // can pass through a window.
  const Blocks solid = Pierced(kOutside, openings);
  Shape windows;
  for (int bay = 0; bay < kBays; ++bay) {
    const Spot spot = OnNorthWall(BayMiddle(bay), kWindowY);
    openings.push_back(Bounds::Around(spot.position, Vec3(kWindowSize, 1)));
    windows += spot(BarredWindow(kWindowSize, kThickness));
    AddWindowPane(fixtures, kWindowSize, spot.position + kForward * 0.32f);
  }
  AddColliders(Place(fixtures, "Walls", Wall(Pierced(kOutside, openings), kHallPaint) + windows), solid);
  AddColliders(Place(fixtures, "CorridorEnd", Wall(corridorEnd, kCorridorPaint)), corridorEnd);

  const Shape pier = Clad(BoxBetween({-0.2f, 0, -0.16f}, {0.2f, 6, 0.02f}, 0.025f), Surface::Plaster, kSteelwork);
  for (int bay = 1; bay < kBays; ++bay) {
    // The line between two bays: x = 16, 19.6, 23.2 and 26.8.
    const float x = BayMiddle(bay) - kBayWidth / 2;
    for (const Spot& spot : {OnNorthWall(x), OnSouthWall(x)}) PlaceSolid(fixtures, "Pier", pier, spot);
  }
}

SceneObject& BuildRoof(SceneObject& hall) {
  const float ceiling = kHallInside.max.y;
  // Starts at x = 12.2, because the corridor's end wall rises past the ceiling to 7.3 m. The
  // collider below also covers the skylights.
  const Bounds slab{{kCorridorEnd.max.x, ceiling, kOutside.min.z}, kOutside.max + kUp * kThickness};
  Blocks openings;
  Shape steel;
  for (int bay = 0; bay < kBays - 1; ++bay) {
    steel += Truss(kHallInside.Size().z, 0.9f, kSteelwork).At(BayMiddle(bay) + kBayWidth / 2, ceiling, kHallAisleZ);
    for (const float z : {kHallAisleZ - 3, kHallAisleZ + 3}) {
      const Vec3 middle(BayMiddle(bay), ceiling, z);
      openings.push_back(Bounds::Around(middle, {kSkylightSize.x, 2, kSkylightSize.y}));
      steel += Skylight(kSkylightSize, kThickness).At(middle);
    }
  }
  SceneObject& roof = Place(hall, "Roof", Clad(ShapeOf(Pierced(slab, openings)), Surface::Plaster, kPorcelain) + steel);
  roof.Add<StaticGeometry>();
  AddColliders(roof, {slab});
  return roof;
}

void HangLamps(SceneObject& fixtures) {
  // The ceiling of 6 m less the 0.9 m height of the trusses in BuildRoof. Change them together.
  constexpr float kTrussBottom = 5.1f;
  for (int bay = 1; bay < kBays - 1; ++bay) {
    for (const float z : {-6.6f, -1.6f, 2.4f}) {
      const Vec3 hook(BayMiddle(bay) - kBayWidth / 2, kTrussBottom, z);
      Place(fixtures, "Lamp", HallLamp(1.1f, kRed), {hook});
      AddLamplight(fixtures, hook + kDown * 1.5f, 0.95f, 6.5f);
    }
  }
}

SceneObject& BuildDoor(SceneObject& hall, SceneObject& fixtures) {
  const Vec2 half = kDoorSize / 2.f;
  const Shape jamb = BoxBetween({half.x - 0.04f, 0, -0.26f}, {half.x + 0.2f, kDoorSize.y, 0.26f}, 0.02f);
  const Shape lintel = Box({kDoorSize.x + 0.56f, 0.26f, 0.58f}, 0.02f).At(0, kDoorSize.y + 0.09f, 0);
  const auto face = [](const std::string& text, Color plate) {
    return Sign(text, {2.4f, 0.6f}, plate).At(0, 3.36f, -0.2f) + CagedLamp().At(0, 3.95f, -0.2f);
  };
  // With this yaw, local -z points to the corridor. CANTEEN is therefore read from there, and
  // BLOCK A, turned half round, from the hall.
  const Spot doorway{{12.2f, 0, kHallAisleZ}, 90};
  SceneObject& frame = Place(fixtures, "Doorway",
                             Clad(jamb.Symmetric() + lintel, Surface::Metal, kNavy) + face("CANTEEN", kRed) +
                                 face("BLOCK A", kNavy).Turned(0, 180, 0) +
                                 HazardStripes({kDoorSize.x, 0.3f}).Turned(90, 0, 0).At(0, 0.003f, 0),
                             doorway);
  for (const float z : {-0.9f, 0.9f}) AddLamplight(frame, {0, 3.7f, z}, 0.6f, 5);

  // The post's yaw of -90 makes the hinge's zero the shut position, with the leaf running from z =
  // -4.2 to -1.8. At 165 it points back along -z, and its far edge stands about 0.6 m out from the
  // post.
  SceneObject& post = hall.AddChild("DoorPost", {12.52f, 0, kHallAisleZ - half.x}, Euler(0, -90, 0));
  SceneObject& hinge = Place(post, "HallDoor", BarredDoor(kDoorSize.x, kDoorSize.y - 0.04f), {kZero, kHallDoorOpenYaw});
  hinge.SetLayer(Layers::kDoors);
  AddColliders(hinge, {{{0, 0, -0.05f}, {kDoorSize, 0.05f}}});
  return hinge;
}

}  // namespace

HallShell BuildHallShell(SceneObject& hall) {
  SceneObject& fixtures = hall.AddChild("Fixtures");
  fixtures.Add<StaticGeometry>();
  BuildFloor(fixtures);
  BuildWalls(fixtures);
  HangLamps(AddFurnishings(fixtures, "Lamps"));
  return {.fixtures = fixtures, .roof = BuildRoof(hall), .doorHinge = BuildDoor(hall, fixtures)};
}

SceneObject& AddFurnitureGroup(SceneObject& parent, std::string name) {
  SceneObject& group = AddFurnishings(parent, std::move(name));
  group.Add<StaticGeometry>();
  return group;
}

}  // namespace quillory
