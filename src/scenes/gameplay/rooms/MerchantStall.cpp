/*
 * Turns a cell shell without bars into a shop. The awning, counter and their lamp go on the
 * shell's fixtures, while the goods, the seat and the plinths go under a furnishings object that
 * may be left out from afar. The counter's place ties the two halves together, since goods stand
 * on it from the other half.
 */
#include "scenes/gameplay/rooms/MerchantStall.h"

#include "art/building/Signs.h"
#include "art/furniture/Belongings.h"
#include "art/furniture/Clutter.h"
#include "art/furniture/Market.h"
#include "art/furniture/Posters.h"
#include "art/furniture/Stores.h"
#include "art/furniture/Tables.h"

namespace quillory {
namespace {

using namespace Palette;

// The counter, its lamp and the spots of the merchant and the customer share this x, so they stay
// in line when it changes.
constexpr float kCounterX = -0.9f;

void BuildShopFront(SceneObject& fixtures) {
  Place(fixtures, "Awning",
        StripedAwning(4.3f, 0.95f, kRed).At(0, 2.8f, -0.21f) + FairyLights(4.2f, 3).At(0, 2.36f, -1.14f) +
            Sign("TRADING POST", {2.2f, 0.42f}, kWalnut, kYellow).At(0, 2.95f, -0.85f));
  PlaceSolid(fixtures, "Counter",
             StallCounter(2.5f) + Sign("NO REFUNDS", {1.1f, 0.28f}, kCream, kRed).At(0, 0.58f, -0.28f),
             {{kCounterX, 0, 0.3f}});
  AddLamplight(fixtures, {kCounterX, 2.1f, -0.5f}, 0.7f, 3.5f);
}

void Stock(SceneObject& room) {
  Shape shelves;
  Shape jars;
  for (int i = 0; i < 3; ++i) {
    // The shelves hang at 1.1, 1.58 and 2.06, and the jars start from the same point. The two are
    // gathered apart because the shelves become solid and the jars clutter.
    const Vec3 shelf(0, 1.1f + 0.48f * float(i), 0);
    shelves += Shelf(1.7f).At(shelf);
    jars += Jars(9, i).At(shelf + Vec3(-0.68f, 0, -0.14f));
  }
  PlaceSolid(room, "Shelves", shelves, OnLeftWall(1.9f));
  // The radio and the cactus are given in the room's space, at a height of 1 and within the
  // counter's length. They do not follow when the counter moves.
  PlaceClutter(room, "Goods",
               OnLeftWall(1.9f)(jars) + Radio().Turned(0, -12, 0).At(-1.8f, 1, 0.3f) + Cactus().At(-1.4f, 1, 0.25f) +
                   OnRightWall(2.5f, 1.9f)(BeachPoster()) +
                   OnRightWall(2.7f, 2.7f)(FairyLights(4.4f, 3).At(0, 0, -0.25f)) +
                   FairyLights(4.3f, 3).At(0, 2.95f, 3.3f));
  Place(room, "Rug", RagRug({2.2f, 2.8f}, kPurple), {{-0.3f, 0, 2.8f}});
  PlaceSolid(room, "Armchair", Armchair(kGreen.Shaded(0.75f)), {{-1.45f, 0, 4.35f}, -35});
  PlaceSolid(room, "Crates", WoodenCrate(0.75f, kPine) + DeskLamp().At(0, 0.75f, 0), {{1.6f, 0, 4.6f}, 10});
}

Transform& BuildDisplay(SceneObject& room, float z) {
  // The mark is a child of the plinth, so it takes on the plinth's place and its turn of 90
  // degrees.
  return Mark(PlaceSolid(room, "Plinth", Plinth({1, 0.8f}, kRed), {{1.72f, 0, z}, 90}), "Display",
              {kUp * kPlinthHeight});
}

}  // namespace

MerchantStall BuildMerchantStall(SceneObject& block, const Spot& front) {
  SceneObject& stall = Mark(block, "MerchantStall", front).object;
  const WallPaint paint{.lower = Lerp(kRust, kPurple, 0.3f), .rail = kGold, .upper = Lerp(kCream, kOrange, 0.25f)};
  const CellShell shell = BuildCellShell(stall, {.paint = paint, .isBarred = false});
  BuildShopFront(*shell.fixtures);
  SceneObject& room = AddFurnishings(*shell.fixtures);
  Stock(room);
  // The merchant at z = 1.2 and the customer at z = -0.8 face each other across the counter at
  // 0.3.
  return {
      .shell = shell,
      .merchantSpot = Mark(stall, "MerchantSpot", {{kCounterX, 0, 1.2f}, 180}),
      .customerSpot = Mark(stall, "CustomerSpot", {{kCounterX, 0, -0.8f}}),
      .displays = {BuildDisplay(room, 1.9f), BuildDisplay(room, 3.2f)},
  };
}

}  // namespace quillory
