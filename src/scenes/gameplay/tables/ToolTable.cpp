/*
 * Keeps the tools' tuning in one static table, weakest first, and hands out a view that stays
 * valid after the call.
 */
#include "scenes/gameplay/tables/ToolTable.h"

#include "art/tools/ToolModels.h"

namespace quillory {

// A row's place is the tool's level, counted from 0: the first tool offer buys row 1, the Spoon,
// and the objective with target 5 means the Folding Spade. A row put in between would shift both.
std::span<const ToolRow> ToolTable() {
  using namespace ToolModels;
  // clang-format off
  static constexpr ToolRow kRows[] = {
      // name           model         power  radius  pile  swings between drops
      {"Tin Cup",       TinCup,       30,    0.6f,   1,    3},
      {"Spoon",         Spoon,        40,    0.66f,  1,    3},
      {"Ladle",         Ladle,        50,    0.72f,  1,    3},
      {"Dustpan",       Dustpan,      65,    0.78f,  2,    2},
      {"Trowel",        Trowel,       80,    0.85f,  2,    2},
      {"Folding Spade", FoldingSpade, 100,   0.92f,  2,    2},
      {"Shovel",        Shovel,       125,   1,      3,    2},
      {"Pickaxe",       Pickaxe,      150,   1.07f,  3,    2},
      {"Golden Shovel", GoldenShovel, 180,   1.14f,  3,    1},
      {"Power Drill",   PowerDrill,   220,   1.22f,  4,    1},
      {"Jackhammer",    Jackhammer,   300,   1.3f,   4,    1},
  };
  // clang-format on
  return kRows;
}

}  // namespace quillory
