#pragma once

namespace quillory {

/// The kinds of thing that an objective can ask for.
enum class Objectives {
  None,
  Items,
  Tool,
  Backpack,
  Agility,
  Energy,
  Carpet,
  Dirt,
  Bed,
  Gate,
  Table,
  Guard,
  Dish,
  Toilet,
  Dig,
  MaxEnergy,
  TreasureBox,
  WarehouseKey,
  Warehouse,
  Height
};

}  // namespace quillory
