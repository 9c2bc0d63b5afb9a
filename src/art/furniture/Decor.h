#pragma once

#include "art/kit/Shape.h"

// Decor that the player buys for his cell. Each stands on the floor (or a table), centred on the origin, and faces -z;
// a piece that hangs is flat against a wall at z = 0, centred on the origin.
namespace quillory {

inline constexpr Vec3 kShadedLampSize{0.3f, 0.5f, 0.3f};
inline constexpr Vec3 kPottedPlantSize{0.5f, 0.75f, 0.5f};
inline constexpr Vec3 kWallClockSize{0.42f, 0.42f, 0.06f};
inline constexpr Vec3 kBookshelfSize{0.8f, 1.15f, 0.32f};
inline constexpr Vec3 kChessBoardSize{0.38f, 0.12f, 0.38f};
inline constexpr Vec3 kArmchairSize{0.82f, 0.86f, 0.78f};
inline constexpr Vec3 kFloorLampSize{0.46f, 1.6f, 0.46f};
inline constexpr Vec3 kFlowerVaseSize{0.26f, 0.48f, 0.26f};
inline constexpr Vec3 kTableRadioSize{0.34f, 0.46f, 0.14f};

/// A brass lamp with a cream shade and a lit bulb under it.
Shape ShadedLamp();
/// A round-leaved plant in a terracotta pot.
Shape PottedPlant();
/// A red-rimmed clock at ten past ten.
Shape RoundClock();
/// Three shelves of books in an oak case.
Shape Bookshelf();
/// A chequered board with a game under way.
Shape ChessBoard();
/// A plump mustard armchair on short legs.
Shape PaddedArmchair();
/// A drum shade on a pole over three wooden legs.
Shape FloorLamp();
/// A blue vase with three flowers.
Shape FlowerVase();

}  // namespace quillory
