#pragma once

#include "art/kit/Shape.h"

namespace quillory {

inline constexpr float kDumbbellRackHeight = 0.8f;
inline constexpr float kDumbbellRadius = 0.085f;

/// Its seat is 0.45 m high with its middle over the origin, and the backrest leans towards +z.
Shape InclineBench();
/// Along x, with the middle of its grip at the origin.
Shape Dumbbell(Color plates);
/// 1.5 m along x and centred on the origin. The lower tier is full; the upper is left for dumbbells lying along z.
Shape DumbbellRack();
/// Lies on the floor along x.
Shape Barbell();
/// Hangs 1.1 m out from a bracket on a wall at z = 0, at its height above the floor.
Shape PunchingBag();
/// Interlocking rubber squares of a metre, centred on the origin.
Shape GymMat(Int2 squares);

}  // namespace quillory
