#pragma once

#include "art/kit/Shape.h"

// What hangs on a wall has its back at z = 0 and faces -z.
namespace quillory {

/// 1.1 m across, without hands.
Shape WallClock();
/// A string of pennants that sags between two points on the x axis, centred on the origin.
Shape Bunting(float length);
/// A painted sunrise over hills, 5 x 2.2 m, centred on the origin.
Shape Mural();
/// Cork with notes pinned to it, 1.5 x 1 m.
Shape NoticeBoard();
Shape FireExtinguisher();
/// A painted square on the floor, 1.1 m across, that reads from -z.
Shape GuardMarking();

}  // namespace quillory
