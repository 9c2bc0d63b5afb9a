#pragma once

#include "art/kit/Shape.h"

// Each stands on the floor, centred on the origin, with its front to -z.
namespace quillory {

inline constexpr float kSeatHeight = 0.45f;
inline constexpr float kTableHeight = 0.76f;
inline constexpr Vec3 kMessTableSize{3.4f, kTableHeight, 0.9f};
inline constexpr Vec3 kGameTableSize{1.4f, kTableHeight, 1};

Shape MessTable();
/// A round seat on a post that is bolted to the floor.
Shape MessStool(Color seat);
/// Covered in felt, within a padded rim.
Shape GameTable(Color felt);
/// Round, 1.2 m across, under a red and white cloth.
Shape BossTable();
/// Buttoned leather, with its seat at kSeatHeight.
Shape Armchair();
Shape Bin(Color paint);
Shape WetFloorSign();
Shape PottedPalm();

}  // namespace quillory
