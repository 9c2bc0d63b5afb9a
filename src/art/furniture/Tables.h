#pragma once

#include "art/kit/Shape.h"

// Tables and stools stand on the floor, centred on the origin.
namespace quillory {

inline constexpr Vec3 kSaleTableSize{1.3f, 0.85f, 0.7f};
inline constexpr Vec3 kSmallTableSize{0.95f, 0.76f, 0.6f};

/// A stout wooden bench with a green mat for the goods.
Shape SaleTable();
Shape SmallTable();
Shape Stool(Color seat);
/// A board on brackets, with its top at y = 0 and its back at z = 0.
Shape Shelf(float length);

}  // namespace quillory
