#pragma once

#include <array>

namespace quillory {

// The sizes of the player's cell that the merchant sells, in order; the first is the cell a game begins with. Each
// moves the back wall out by a metre and gives respect, which takes that percent off the inmates' upgrades. The
// prices are in cash, which comes from digging and trading: the first takes a day or two, the last many days.

struct CellSize {
  int price;
  int respect;       ///< Percent; it replaces the size before's.
  float addedDepth;  ///< Metres behind the first back wall.
};
inline constexpr std::array<CellSize, 5> kCellSizes{{
    {0, 0, 0},
    {150, 5, 1},
    {350, 10, 2},
    {650, 15, 3},
    {1000, 20, 4},
}};

}  // namespace quillory
