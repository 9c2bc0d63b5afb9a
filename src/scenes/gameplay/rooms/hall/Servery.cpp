/*
 * Builds the kitchen against the east wall, with its counter, fittings, food and clock, in a local
 * space that kKitchenSpot maps into the hall. The kitchen is a child of the fixtures, whereas the
 * food has its own static group, so it can be hidden while the kitchen stays. Clock hands and food
 * are placed with the same spot from other parents, and line up as long as that spot is shared.
 */
#include "scenes/gameplay/rooms/hall/Servery.h"

#include "art/building/Fittings.h"
#include "art/building/Signs.h"
#include "art/canteen/Crockery.h"
#include "art/canteen/HallDecor.h"
#include "art/canteen/Kitchen.h"
#include "art/furniture/Clutter.h"
#include "art/furniture/Tables.h"
#include "art/kit/Solids.h"
#include "art/textures/Surfaces.h"
#include "scenes/gameplay/rooms/ClockHands.h"

namespace quillory {
namespace {

using namespace Palette;

// The kitchen's own space has the east wall at z = 0 and the diners at -z.
constexpr Spot kKitchenSpot = OnEastWall(kHallAisleZ);
constexpr Bounds kInside{{-3.4f, 0, -2.9f}, {3.4f, 3.3f, 0}};
constexpr float kFront = -3.2f;
constexpr Vec3 kClockPlace{2.75f, 4.15f, 0};
constexpr float kHatchTop = 2.8f;
constexpr float kCounterBack = -2.6f;
// The counter reaches from its back towards the diners, so half its depth is subtracted.
constexpr float kCounterMiddle = kCounterBack - kWorktopDepth / 2;

void BuildRoom(SceneObject& kitchen) {
  const Bounds hatch{{kInside.min.x, 0, kFront}, {kInside.max.x, kHatchTop, 0}};
  // The hatch takes the whole inner width up to 2.8 m. Above the room, from 3.3 m to the hall's
  // ceiling, the block stays solid.
  const Blocks walls = Pierced({{-3.8f, 0, kFront}, {3.8f, kHallInside.max.y, 0}}, {kInside, hatch});
  AddColliders(Place(kitchen, "Walls", Wall(walls, kHallPaint)), walls);

  // Leaves a thin skin: 4 cm at the sides, top and back, and 1 cm on the floor. The front gets
  // none, because z is not moved in at the minimum, so the hatch stays open.
  const Blocks lining = Pierced(kInside, {{kInside.min + Vec3(0.04f, 0.01f, 0), kInside.max - Vec3(0.04f)}});
  Place(kitchen, "Tiling", Clad(ShapeOf(lining), Surface::WallTile, Lerp(kWhite, kMint, 0.3f)).Glossy(0.5f));
  Place(kitchen, "Front",
        Awning(7.2f).At(0, kHatchTop + 0.4f, 0) + MenuBoard().At(0, 4.15f, 0) + WallClock().At(kClockPlace) +
            Sign("NO SECONDS", {1.5f, 0.42f}, kPorcelain, kRed).Turned(0, 0, 3).At(-2.75f, 4.15f, 0),
        {kForward * kFront});
  for (const float x : {-2.2f, 0.f, 2.2f}) AddLamplight(kitchen, {x, 2.6f, -2.2f}, 0.75f, 4.5f);
  Place(kitchen, "Lamps", CagedLamp().At(1.6f, 2.6f, -0.04f).Symmetric());
  AddLamplight(kitchen, {0, 4.6f, kFront - 1.4f}, 0.6f, 5.5f);
}

void BuildFittings(SceneObject& kitchen) {
  SceneObject& counter = PlaceSolid(kitchen, "Counter", ServingCounter(kInside.Size().x), {kForward * kCounterBack});
  Place(counter, "HeatLamps", HeatLamps(1.9f).At(1.75f, kWorktopHeight, -kWorktopDepth / 2).Symmetric());
  PlaceSolid(kitchen, "Stove", Stove());
  // The two worktops end at x = -0.92 and 0.92, which leaves the middle for the stove.
  PlaceSolid(kitchen, "Worktop", Worktop(2.4f), {kRight * -2.12f});
  PlaceSolid(kitchen, "Worktop", Worktop(1.2f), {kRight * 1.52f});
  PlaceSolid(kitchen, "Fridge", Fridge(), {kRight * 2.74f});
  Place(kitchen, "Hood", CookerHood(1.3f).At(0, 2, 0) + Shelf(2).At(-2.2f, 1.75f, -0.04f));

  Shape stores = PanRail().Scaled(0.8f).At(1.52f, 1.85f, -0.04f) +
                 CardboardBox({0.6f, 0.4f, 0.5f}).At(2.7f, 2.02f, -0.4f) +
                 CardboardBox({0.5f, 0.3f, 0.4f}).Turned(0, 12, 0).At(-2.8f, kWorktopHeight, -0.4f);
  // Seven tins, 0.25 m apart, run from x = -2.95 to -1.45, on the shelf that spans -3.2 to -1.2.
  Vec3 place(-2.95f, 1.75f, -0.18f);
  for (const Color label : {kRed, kRed, kGreen, kYellow, kYellow, kBlue, kOrange}) {
    stores += Tin(label).At(place);
    place.x += 0.25f;
  }
  Place(kitchen, "Stores", stores);
}

Shape Food() {
  // Nothing stands between x = -1.15 and 1.15, where the chef and the diner face each other across
  // the counter.
  const Shape served = FoodPan(kGreen, 1).At(-2.35f, 0, 0) + FoodPan(Lerp(kCream, kYellow, 0.5f), 2).At(-1.75f, 0, 0) +
                       FoodPan(kRust, 3).At(-1.15f, 0, 0) + FoodPan(kOrange, 4).At(1.15f, 0, 0) +
                       FoodPan(kPine, 5).At(1.75f, 0, 0) + FruitBowl().At(2.35f, 0, 0) +
                       TrayStack(7).At(-3.05f, 0, -0.1f) + StockPot(0.2f, kRed).At(3.05f, 0, 0);
  const Shape cooking =
      StockPot(0.28f, kOlive).At(-0.45f, 0, 0) + StockPot(0.2f, kOrange).At(0.45f, 0, 0) + TrayStack(4).At(-1.6f, 0, 0);
  // Served dishes go on the counter and the cooking ones along the back wall; one lift to worktop
  // height serves both.
  return (served.At(0, 0, kCounterMiddle) + cooking.At(0, 0, -kWorktopDepth / 2)).At(0, kWorktopHeight, 0);
}

}  // namespace

Servery BuildServery(SceneObject& hall, SceneObject& fixtures) {
  SceneObject& kitchen = Mark(fixtures, "Kitchen", kKitchenSpot).object;
  BuildRoom(kitchen);
  BuildFittings(AddFurnishings(kitchen));
  // The hands hang on the hall, outside the static fixtures, so that they can turn. They use the
  // kitchen's spot and kClockPlace again to meet the clock's face, 5.2 cm before the front wall.
  AddClockHands(Mark(hall, "HallClock", kKitchenSpot).object, {kClockPlace + kForward * (kFront - 0.052f)}, 0.5f);
  SceneObject& food = AddFurnitureGroup(hall, "Food");
  Place(food, "Dishes", Food(), kKitchenSpot);
  // In the hall, the chef stands at x = 28.25 and looks west, the diner at x = 26.1 and looks
  // east, both on the aisle's line.
  return {.food = food,
          .chefSpot = Mark(kitchen, "ChefSpot", {{0, 0, kCounterBack + 0.45f}, 180}),
          .dinerSpot = Mark(kitchen, "DinerSpot", {{0, 0, kFront - 1.1f}})};
}

}  // namespace quillory
