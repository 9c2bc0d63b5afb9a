#pragma once

#include "art/kit/Shape.h"

namespace quillory {

// Goods in store. Each stands on y = 0, centred on the origin, unless it says otherwise.

inline constexpr float kPlinthHeight = 0.16f;

Shape WoodenCrate(float side, Color wood);
Shape OilDrum(Color paint);
/// Steel shelving 2.4 m long and full of cartons, with its back at z = 0.
Shape StorageRack(int seed);
/// A low stage for something on sale.
Shape Plinth(Vec2 size, Color paint);
/// Tins and jars in a row that runs along +x, 0.17 m each.
Shape Jars(int count, int seed);

}  // namespace quillory
