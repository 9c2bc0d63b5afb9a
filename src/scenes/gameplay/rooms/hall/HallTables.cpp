/*
 * Places the dining tables, the boss's corner and the game tables, each in a static group of its
 * own that can be shown or hidden as a whole. Stools and marks are children of their table or
 * corner and are given in its local space, so moving that parent moves the seats too. The returned
 * marks tell other code where characters sit, stand and approach.
 */
#include "scenes/gameplay/rooms/hall/HallTables.h"

#include "art/building/Fittings.h"
#include "art/building/Signs.h"
#include "art/canteen/Crockery.h"
#include "art/canteen/HallFurniture.h"
#include "art/furniture/Carpet.h"
#include "art/furniture/Clutter.h"
#include "art/furniture/Posters.h"

namespace quillory {
namespace {

using namespace Palette;

constexpr float kSeatToEdge = 0.36f;  ///< Metres from the middle of a seat to its table.
constexpr Vec3 kTableTop{0, kTableHeight, 0};

// Adds six seats, three per long side, to `area`, whose group must already be set.
void AddMessTable(DiningArea& area, Vec3 position, Color stools) {
  SceneObject& table = PlaceSolid(*area.group, "MessTable", MessTable(), {position});
  Shape things = Condiments();
  for (const float yaw : {0.f, 180.f}) {
    for (const float x : {-1.1f, 0.f, 1.1f}) {
      // A place at `distance` from the table's middle, looking at it. Turning by 180 also mirrors
      // x, so x = -1.1 on the far side ends up at +1.1.
      const auto at = [&](float distance) { return Spot{Euler(0, yaw, 0) * Vec3(x, 0, -distance), yaw}; };
      const float seat = kMessTableSize.z / 2 + kSeatToEdge;
      PlaceSolid(table, "Stool", MessStool(stools), at(seat));
      area.seats.push_back({Mark(table, "Seat", at(seat)), Mark(table, "Approach", at(seat + 0.65f))});
      // One meal per side, at opposite corners: for the first and fourth seats that this table
      // adds.
      if (x < 0) things += at(0.25f)(Meal(kSky));
    }
  }
  PlaceClutter(table, "Meals", things, {kTableTop});
}

/// The sign hangs on the pier behind it.
GameTableSpots AddGameTable(SceneObject& group, float x, const std::string& name, Color felt, bool hasStool) {
  SceneObject& table = PlaceSolid(group, "GameTable", GameTable(felt), {{x, 0, 3}});
  // Points north, so the opponent has the wall behind and the player looks at +z. Just the
  // opponent can get a stool.
  const Vec3 side = kForward * (kGameTableSize.z / 2 + kSeatToEdge);
  if (hasStool) PlaceSolid(table, "Stool", MessStool(felt), {side});
  Place(group, "Sign", Sign(name, {1.2f, 0.44f}, felt).At(0, 0, -0.16f), OnNorthWall(x, 2.35f));
  return {.tableTop = Mark(table, "TableTop", {kTableTop}),
          .playerSpot = Mark(table, "PlayerSpot", {-side}),
          .opponentSpot = Mark(table, "OpponentSpot", {side, 180})};
}

}  // namespace

DiningArea BuildDiningArea(SceneObject& hall) {
  DiningArea area{.group = AddFurnitureGroup(hall, "DiningArea")};
  AddMessTable(area, {17.4f, 0, -0.6f}, kOrange);
  AddMessTable(area, {22.6f, 0, -0.6f}, kYellow);
  AddMessTable(area, {23.2f, 0, -5.4f}, kOrange);
  return area;
}

BossCorner BuildBossCorner(SceneObject& hall) {
  SceneObject& group = AddFurnitureGroup(hall, "BossCorner");
  // The yaw of 90 turns local +z to the east wall and local +x to the south. The chair, at local z
  // = 0.95, thus stands at x = 29.25, and the boss, turned by 180, looks west into the hall.
  SceneObject& corner = Mark(group, "Corner", {{28.3f, 0, 2.9f}, 90}).object;
  constexpr Vec3 kChair{0, 0, 0.95f};
  Place(corner, "Rug", Carpet(CarpetWeave({.field = kNavy, .border = kRed.Shaded(0.7f)})).Scaled({1.2f, 1, 1.35f}),
        {kForward * 0.3f});
  PlaceSolid(corner, "BossTable", BossTable());
  PlaceSolid(corner, "Armchair", Armchair(), {kChair});
  AddColliders(Place(corner, "Palm", PottedPalm(), {{-1.4f, 0, 1.4f}}), {{{-0.28f, 0, -0.28f}, {0.28f, 1.6f, 0.28f}}});
  PlaceSolid(corner, "Stash",
             CardboardBox({0.7f, 0.55f, 0.6f}) + CardboardBox({0.5f, 0.35f, 0.45f}).Turned(0, 15, 0).At(0, 0.55f, 0) +
                 Radio().At(0, 0.9f, 0),
             {{1.55f, 0, 1.7f}});
  Place(corner, "Refreshments", FruitBowl().At(0.34f, 0, 0.12f) + Mug(kGold).At(-0.3f, 0, 0.28f), {kTableTop});
  // On the group and not the corner, since OnEastWall gives its spot in the hall's space.
  Place(group, "Wall",
        Sign("THE BOSS", {1.6f, 0.46f}, kInk, kGold).At(0, 2.2f, 0) + CagedLamp().At(0, 2.85f, 0) +
            BeachPoster().Turned(0, 0, 3).At(1.4f, 2.1f, 0),
        OnEastWall(2.9f));
  AddLamplight(corner, {0, 2.9f, 0.2f}, 1, 5);
  return {.group = group,
          .seat = Mark(corner, "BossSeat", {kChair, 180}),
          .tableTop = Mark(corner, "TableTop", {kTableTop})};
}

GameTables BuildGameTables(SceneObject& hall) {
  SceneObject& group = AddFurnitureGroup(hall, "GameTables");
  return {.group = group,
          .cups = AddGameTable(group, 16, "CUPS", kBlue, true),
          .cards = AddGameTable(group, 19.6f, "CARDS", Lerp(kGreen, kTeal, 0.4f).Shaded(0.75f), true),
          .slap = AddGameTable(group, 23.2f, "SLAP", kRed, false)};
}

}  // namespace quillory
