#pragma once

#include "art/kit/Shape.h"

namespace quillory {

// What the inmates share. Each has its back at z = 0 and faces -z.

/// Slats on iron legs, with a back.
Shape WaitingBench(float length);
Shape PayPhone(Color paint);
/// Cork with pinned notes, centred on the origin.
Shape NoticeBoard(Vec2 size);
/// Without hands.
Shape StationClock(float radius);
/// Hangs with its foot at the origin.
Shape Extinguisher();
/// A row of steel lockers, centred on x = 0.
Shape LockerRow(int count, Color paint);

}  // namespace quillory
