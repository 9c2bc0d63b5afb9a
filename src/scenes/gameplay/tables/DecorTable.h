#pragma once

#include <array>

#include "art/furniture/Clutter.h"
#include "art/furniture/Decor.h"
#include "art/furniture/Posters.h"
#include "art/furniture/Tables.h"

namespace quillory {

// The decor for sale in the warehouse, one display of each. Cash comes from digging and trading; a piece sells back
// for half. Each piece bought keeps the guard away for longer between rounds, and selling it gives that time back.

struct DecorKind {
  const char* name;
  const char* info;
  int key;               ///< Its save key; one for each kind, never reused.
  const char* soldFlag;  ///< The preference that says it is bought.
  float price;
  float sellPrice;
  int guardSeconds;
  Shape (*model)();
  Vec3 size;   ///< Its box, standing on the origin; a hung piece's is centred on it.
  bool snaps;  ///< May stand on a table.
  bool hangs;  ///< Goes on a wall.
};

inline const std::array<DecorKind, 12> kDecorKinds{{
    {"Beach Poster",
     "Sunshine on your cell wall.",
     101,
     "DecorSold_Poster",
     30,
     15,
     20,
     BeachPoster,
     {0.66f, 0.9f, 0.04f},
     false,
     true},
    {"Small Table", "A sturdy table to put things on.", 102, "DecorSold_Table", 60, 30, 40, SmallTable, kSmallTableSize,
     false, false},
    {"Desk Lamp", "A warm light; it stands on a table.", 103, "DecorSold_Lamp", 40, 20, 25, ShadedLamp, kShadedLampSize,
     true, false},
    {"Potted Plant", "A bit of green in a grey place.", 104, "DecorSold_Plant", 50, 25, 30, PottedPlant,
     kPottedPlantSize, false, false},
    {"Rocket Poster",
     "For the nights you dream of far away.",
     105,
     "DecorSold_RocketPoster",
     35,
     17,
     20,
     RocketPoster,
     {0.54f, 0.74f, 0.04f},
     false,
     true},
    {"Wall Clock", "Count the hours to freedom; it hangs on a wall.", 106, "DecorSold_Clock", 45, 22, 25, RoundClock,
     kWallClockSize, false, true},
    {"Bookshelf", "Three shelves of good reading.", 107, "DecorSold_Bookshelf", 90, 45, 50, Bookshelf, kBookshelfSize,
     false, false},
    {"Radio", "Music for the long evenings; it stands on a table.", 108, "DecorSold_Radio", 55, 27, 30, Radio,
     kTableRadioSize, true, false},
    {"Chess Board", "A game under way; it stands on a table.", 109, "DecorSold_Chess", 45, 22, 25, ChessBoard,
     kChessBoardSize, true, false},
    {"Armchair", "Soft at last, after a day of digging.", 110, "DecorSold_Armchair", 120, 60, 60, PaddedArmchair,
     kArmchairSize, false, false},
    {"Floor Lamp", "A warm light in the corner.", 111, "DecorSold_FloorLamp", 70, 35, 35, FloorLamp, kFloorLampSize,
     false, false},
    {"Flower Vase", "Fresh flowers; it stands on a table.", 112, "DecorSold_Vase", 35, 17, 20, FlowerVase,
     kFlowerVaseSize, true, false},
}};

}  // namespace quillory
