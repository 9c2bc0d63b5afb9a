#pragma once

#include <array>

namespace quillory {

// The sizes of the player's cell that the merchant sells, in order; the first is the cell a game begins with. Each
// moves the back wall out by a metre and gives respect, which takes that percent off the inmates' upgrades. The
// prices are in cash, which comes from the coins that digging turns up and from trading: the first comes on the second
// day, the second on the third, and the last two wait for the coins of the deep layers or for a longer game.

struct CellSize {
  int price;
  int respect;       ///< Percent; it replaces the size before's.
  float addedDepth;  ///< Metres behind the first back wall.
};
inline constexpr std::array<CellSize, 5> kCellSizes{{
    {0, 0, 0},
    {60, 5, 1},
    {140, 10, 2},
    {260, 15, 3},
    {420, 20, 4},
}};

}  // namespace quillory
