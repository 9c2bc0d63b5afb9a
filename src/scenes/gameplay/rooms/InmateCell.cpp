/*
 * Builds a cell for one inmate from a table of characters. The trade picks the row, which gives
 * the name, number, motto, colours and a function for the furniture of that trade. The bed,
 * toilet, rug and motto are common to all the trades, so the functions have to fit their pieces
 * round them. The marks for standing and walking are the same in each cell and hang on the cell
 * itself, not among the furniture.
 */
#include "scenes/gameplay/rooms/InmateCell.h"

#include "art/building/Signs.h"
#include "art/furniture/Belongings.h"
#include "art/furniture/Clutter.h"
#include "art/furniture/Posters.h"
#include "art/furniture/Stores.h"
#include "art/furniture/Tables.h"

namespace quillory {
namespace {

using namespace Palette;

// These spots are shared by the furnishing functions, so moving one shifts pieces in several
// cells.
constexpr Spot kBedSpot = OnLeftWall(4.05f);
constexpr Spot kWorkSpot = OnRightWall(2.2f);
constexpr Spot kOverTheBed = OnLeftWall(4, 1.9f);
constexpr Spot kShelfSpot = OnLeftWall(1.6f, 1.7f);
constexpr Spot kCorner{{-1.7f, 0, 1.5f}, -70};

void FurnishForToolMaker(SceneObject& room) {
  PlaceSolid(room, "Bench", ToolBench(), kWorkSpot);
  PlaceSolid(room, "Scrap", OilDrum(kBlue) + WoodenCrate(0.55f, kPine).At(0.65f, 0, 0.15f), kCorner);
  // Calling a spot with a shape moves the shape there, so the poster, shelf and jars merge into
  // one mesh. The object itself stays at the room's origin.
  PlaceClutter(room, "Things",
               kOverTheBed(RocketPoster()) + kShelfSpot(Shelf(1.1f) + Jars(5, 4).At(-0.35f, 0, -0.14f)));
}

void FurnishForCook(SceneObject& room) {
  PlaceSolid(room, "Kitchenette", Kitchenette(), kWorkSpot);
  // The jars stand at 0.7, which is the height of the crate under them.
  PlaceSolid(room, "Larder", WoodenCrate(0.7f, kSand) + Jars(3, 1).At(-0.17f, 0.7f, 0), kCorner);
  PlaceClutter(
      room, "Things",
      kOverTheBed(Calendar(9)) + kShelfSpot((Shelf(1.3f) + Jars(7, 0).At(-0.5f, 0, -0.14f)).Repeated(2, kUp * 0.5f)));
}

void FurnishForBodyBuilder(SceneObject& room) {
  PlaceSolid(room, "Dumbbells", DumbbellStand(), kWorkSpot);
  // The bag hangs from the ceiling, so its spot is at the height of the cell and not on the floor.
  PlaceSolid(room, "Bag", HeavyBag(), {{-1.5f, kCellHeight, 1.5f}});
  PlaceClutter(room, "Things",
               kOverTheBed(BeachPoster()) + OnRightWall(2.2f, 1.7f)(TallyMarks(60, kIron).At(-0.3f, 0.3f, 0)));
}

void FurnishForTailor(SceneObject& room) {
  PlaceSolid(room, "SewingTable", SewingTable(), kWorkSpot);
  PlaceSolid(room, "Dummy", TailorsDummy(kTeal), {{1.6f, 0, 0.8f}, 50});
  const Shape box = CardboardBox({0.6f, 0.45f, 0.55f});
  // Two boxes 0.6 wide stand 0.66 apart. The third lies at 0.45, which is their height, near the
  // middle of the pair.
  PlaceSolid(room, "Hoard", box.Repeated(2, kRight * 0.66f) + box.Turned(0, 20, 0).At(0.3f, 0.45f, 0), kCorner);
  PlaceClutter(room, "Things",
               kOverTheBed(Shelf(1.2f) + Books(7, 3).At(-0.4f, 0, -0.14f)) +
                   OnRightWall(2.2f, 1.8f)(Photo(kMint, kRed).Repeated(2, {0.3f, 0.1f, 0})));
}

void FurnishForRunner(SceneObject& room) {
  PlaceSolid(room, "Trophies", TrophyCabinet(), kWorkSpot);
  PlaceSolid(room, "Hurdle", Hurdle(), {{-1.8f, 0, 1.6f}, -85});
  // Three pennants 0.3 apart make a group, and four groups 0.9 apart make an even string of
  // twelve, from x = 0 to 3.3, with the colours in turn.
  const Shape bunting =
      (Pennant(kRed) + Pennant(kYellow).At(0.3f, 0, 0) + Pennant(kBlue).At(0.6f, 0, 0)).Repeated(4, kRight * 0.9f);
  PlaceClutter(room, "Things",
               OnLeftWall(0.6f, 2.5f)(bunting) + kOverTheBed(Calendar(26).At(0, -0.2f, 0)) +
                   Slippers(kRed).Turned(0, 70, 0).At(-1.05f, 0, 4.6f));
}

// One row of the table. The function is called with the furnishings object, whose space is that of
// the cell.
struct Character {
  const char* name;
  const char* number;
  const char* motto;
  Color wall;
  Color accent;
  void (*furnish)(SceneObject& room);
};

/// By Trade.
constexpr Character kCharacters[] = {
    {"ToolMakerCell", "A-02", "I CAN FIX IT", kGold, kBlue, FurnishForToolMaker},
    {"CookCell", "A-03", "KISS THE COOK", Lerp(kGreen, kMint, 0.35f), kRed, FurnishForCook},
    {"BodyBuilderCell", "A-04", "NO PAIN NO GAIN", Lerp(kRed, kClay, 0.3f), kNavy, FurnishForBodyBuilder},
    {"TailorCell", "A-05", "WASTE NOTHING", Lerp(kPurple, kPink, 0.25f), kTeal, FurnishForTailor},
    {"RunnerCell", "A-06", "BORN TO RUN", kSky, kOrange, FurnishForRunner},
};

}  // namespace

InmateCell BuildInmateCell(SceneObject& block, Trade trade, const Spot& front) {
  // The trade's value is the index, so the rows must stay in the order of the enum, and a new
  // trade needs a row at the same place.
  const Character& character = kCharacters[static_cast<size_t>(trade)];
  SceneObject& cell = Mark(block, character.name, front).object;
  // The upper wall is cream with 14 percent of the character's colour, so that it goes with the
  // lower one. The rail keeps its default.
  const WallPaint paint{.lower = character.wall, .upper = Lerp(kCream, character.wall, 0.14f)};
  const CellShell shell = BuildCellShell(cell, {.number = character.number, .paint = paint});

  SceneObject& room = AddFurnishings(*shell.fixtures);
  PlaceSolid(room, "Bed", Cot(character.accent), kBedSpot);
  PlaceSolid(room, "Toilet", SteelToilet(), OnRightWall(4.4f));
  Place(room, "Rug", RagRug({1.9f, 2.4f}, character.accent), {{0, 0, 2.5f}});
  Place(room, "Motto", Sign(character.motto, {1.4f, 0.3f}, character.accent), OnRightWall(2.2f, 2.45f));
  character.furnish(room);

  // The cot has its back to the left wall, so half its depth along x and its height along y lead
  // to the middle of the mattress. The four walk marks go round the open floor in order, up one
  // side and back down the other, so that neighbours in the list are also neighbours in the room.
  return {
      .shell = shell,
      .idleSpot = Mark(cell, "IdleSpot", {{0.6f, 0, 1.1f}, 180}),
      .trainingSpot = Mark(cell, "TrainingSpot", {{0, 0, 2.6f}, 180}),
      .sellSpot = Mark(cell, "SellSpot", {{1.1f, 0, 0.45f}, 180}),
      .bedside = Mark(cell, "Bedside", {{-0.8f, 0, 4}, 90}),
      .mattress = Mark(cell, "Mattress", {kBedSpot.position + Vec3(kCotSize.z / 2, kCotSize.y, 0), 180}),
      .walk = {Mark(cell, "Walk", {{-0.5f, 0, 1.3f}}), Mark(cell, "Walk", {{-0.5f, 0, 4.1f}}),
               Mark(cell, "Walk", {{0.8f, 0, 3.9f}}), Mark(cell, "Walk", {{0.8f, 0, 1.6f}})},
  };
}

}  // namespace quillory
