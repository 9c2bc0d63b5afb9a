/*
 * Assembles the cell block: the rooms on both sides of the corridor, then the corridor itself, and
 * last the navigation surface on their common parent. The parts come back in one CellBlock, with
 * the roofs also gathered in a list.
 */
#include "scenes/gameplay/rooms/CellBlock.h"

#include "engine/navigation/NavigationSurface.h"
#include "scenes/gameplay/Layers.h"
#include "scenes/gameplay/rooms/Corridor.h"
#include "scenes/gameplay/rooms/GuardsBooth.h"

namespace quillory {
namespace {

// Bays count from the player's door at x = 0, so North(-2) is at x = -9.6. South rooms are turned
// by 180 degrees to face the corridor from its other side.
constexpr Spot North(float bay) { return {{bay * kCellSpacing, 0, 0}}; }
constexpr Spot South(float bay) { return {{bay * kCellSpacing, 0, kSouthFront}, 180}; }

}  // namespace

CellBlock BuildCellBlock(SceneObject& block) {
  // Keep `inmateCells` in the order of Trade, by which the array is indexed.
  CellBlock built{
      .playerCell = BuildPlayerCell(block),
      .inmateCells = {BuildInmateCell(block, Trade::ToolMaker, North(-1)),
                      BuildInmateCell(block, Trade::Cook, North(1)),
                      BuildInmateCell(block, Trade::BodyBuilder, North(2)),
                      BuildInmateCell(block, Trade::Tailor, North(-2)),
                      BuildInmateCell(block, Trade::Runner, South(-2))},
      .warehouse = BuildWarehouse(block),
      .stall = BuildMerchantStall(block, South(1)),
      .booth = BuildGuardsBooth(block, South(2)),
      .passage = BuildGuardsPassage(block),
      .cellFrontSpot = Mark(block, "CellFrontSpot", {{0, 0, -1.5f}}),
  };
  // BuildCorridor returns its roof, so the corridor is built here, after the rooms.
  built.roofs = {BuildCorridor(block), built.playerCell.shell.ceiling,
                 built.warehouse.roof, built.stall.shell.ceiling,
                 built.booth.ceiling,  built.passage.roof};
  for (const InmateCell& cell : built.inmateCells) built.roofs.push_back(cell.shell.ceiling);

  block.Add<NavigationSurface>().layers = {Layers::kDefault, Layers::kInteractable, Layers::kFurnishings};
  return built;
}

}  // namespace quillory
