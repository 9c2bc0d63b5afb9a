#pragma once

#include <array>

#include "scenes/gameplay/rooms/GuardsPassage.h"
#include "scenes/gameplay/rooms/InmateCell.h"
#include "scenes/gameplay/rooms/MerchantStall.h"
#include "scenes/gameplay/rooms/PlayerCell.h"
#include "scenes/gameplay/rooms/Warehouse.h"

namespace quillory {

/// The corridor and every room that opens onto it, except the lunch hall at its east end.
struct CellBlock {
  PlayerCell playerCell;
  std::array<InmateCell, 5> inmateCells;  ///< By Trade.
  Warehouse warehouse;
  MerchantStall stall;
  CellShell booth;
  GuardsPassage passage;
  Ref<Transform> cellFrontSpot;  ///< Where a guard stands to look into the player's cell.
  std::vector<Ref<SceneObject>> roofs;
};

/// `block` gets the navigation surface, so build whatever else people walk in below it too.
CellBlock BuildCellBlock(SceneObject& block);

}  // namespace quillory
