/*
 * Assembles the lunch hall from its shell, servery, dining, boss, game and sports areas, and
 * returns the spots that the rules need. The shell comes first, as later steps attach to its
 * fixtures. Wall and floor dressing shares the "Furniture" group with the gym and court, so these
 * can be hidden together while the shell stays.
 */
#include "scenes/gameplay/rooms/hall/LunchHall.h"

#include "art/building/Fittings.h"
#include "art/building/Signs.h"
#include "art/canteen/HallDecor.h"
#include "art/canteen/HallFurniture.h"
#include "art/furniture/Clutter.h"
#include "art/furniture/Posters.h"

namespace quillory {
namespace {

using namespace Palette;

constexpr float kVendingZ = 1.9f;

// Called with the furniture group, so that this decoration is hidden along with the furniture and
// not kept with the shell.
void DressWalls(SceneObject& fixtures) {
  Place(fixtures, "WestWall",
        OnWestWall(-8, 3.9f)(Mural()) + OnWestWall(-0.75f, 1.95f)(NoticeBoard()) +
            OnWestWall(kVendingZ, 2.75f)(Sign("SUPPLIES", {2.2f, 0.52f}, kTeal) + CagedLamp().At(0, 0.7f, 0)) +
            OnWestWall(kHallAisleZ, 5)(Vent({1.6f, 0.6f})));
  PlaceSolid(fixtures, "Extinguisher", FireExtinguisher(), OnWestWall(4.4f, 0.9f));
  AddLamplight(fixtures, {13.4f, 3.2f, kVendingZ}, 0.6f, 5);
  Place(fixtures, "SouthWall",
        OnSouthWall(21.4f, 2.9f)(Sign("NO FIGHTING", {2.2f, 0.55f}, kPorcelain, kRed)) +
            OnSouthWall(22.1f, 1.9f)(RocketPoster()) + OnSouthWall(20.5f, 2.1f)(TallyMarks(27, kIron)) +
            OnSouthWall(14.2f, 3.6f)(Vent({1, 0.6f})) + OnSouthWall(25, 3.8f)(Vent({1, 0.6f})) +
            OnSouthWall(14.4f, 2)(BareBricks(2)) + OnSouthWall(22, 4)(BareBricks(4)) +
            OnEastWall(-7.8f, 4)(BareBricks(5)) + OnEastWall(3.6f, 4)(BareBricks(1)));
  Place(fixtures, "Pipes",
        Pipe({{12.75f, -0.1f, -10.7f}, {12.75f, 4.85f, -10.7f}, {30.5f, 4.85f, -10.7f}}, 0.1f, kRed.Shaded(0.9f)) +
            Valve().Turned(0, 180, 0).At(12.75f, 1.6f, -10.65f));
  // Under the windows of the second and fourth bays, whose middles are at x = 17.8 and 25.
  for (const float x : {17.8f, 25.f}) PlaceSolid(fixtures, "Radiator", Radiator(10), OnNorthWall(x));
  for (const float x : {16.f, 23.2f}) {
    // Two lengths of 7.8 m, mirrored about the aisle, reach from z = -10.8 to 4.8 in a hall that
    // spans -11 to 5. They hang at the height of the truss bottoms, below the first and third
    // truss.
    const Shape strings = Bunting(7.8f).At(3.9f, 0, 0).Symmetric();
    Place(fixtures, "Bunting", strings, {{x, 5.1f, kHallAisleZ}, 90});
  }
}

void DressFloor(SceneObject& fixtures) {
  PlaceSolid(fixtures, "Bin", Bin(kGreen), {{12.85f, 0, -0.5f}});
  PlaceSolid(fixtures, "Bin", Bin(kBlue), {{13, 0, -7.4f}});
  PlaceSolid(fixtures, "Mopping", WetFloorSign() + Bucket().At(0.45f, 0, 0.15f), {{22, 0, -10.2f}, 160});
  PlaceSolid(fixtures, "Boxes", CardboardBox({0.8f, 0.6f, 0.6f}) + CardboardBox({0.5f, 0.4f, 0.45f}).At(0.05f, 0.6f, 0),
             {{13.5f, 0, -10.55f}, 175});
  PlaceClutter(fixtures, "Drain", FloorDrain().At(20, 0, kHallAisleZ));
}

Transform& AddGuardPost(SceneObject& fixtures, const Spot& spot) {
  // The marking is turned half round against the spot, but the mark keeps the spot's yaw, along
  // which the guard looks.
  Place(fixtures, "GuardMarking", GuardMarking().Turned(0, 180, 0), spot);
  return Mark(fixtures, "GuardPost", spot);
}

}  // namespace

LunchHall BuildLunchHall(SceneObject& block) {
  SceneObject& hall = block.AddChild("LunchHall");
  const HallShell shell = BuildHallShell(hall);
  SceneObject& fixtures = *shell.fixtures;
  SceneObject& furniture = AddFurnitureGroup(hall, "Furniture");
  DressWalls(furniture);
  DressFloor(furniture);
  const auto vendingSpot = [&](float z) -> Transform& { return Mark(hall, "VendingSpot", OnWestWall(kVendingZ + z)); };
  // Braces run these calls from top to bottom, and the names must keep the order of LunchHall's
  // members.
  return {
      .shell = shell,
      .servery = BuildServery(hall, fixtures),
      .dining = BuildDiningArea(hall),
      .boss = BuildBossCorner(hall),
      .games = BuildGameTables(hall),
      .gym = BuildGymCorner(hall, furniture),
      .court = BuildBasketballCourt(furniture),
      .doorGuardPost = AddGuardPost(fixtures, {{13.85f, 0, -5.1f}, 90}),
      .counterGuardPost = AddGuardPost(fixtures, {{26.1f, 0, 0.6f}, -90}),
      .vendingSpots = {vendingSpot(-1.3f), vendingSpot(0), vendingSpot(1.3f)},
  };
}

}  // namespace quillory
