#pragma once

#include <vector>

#include "art/kit/Shape.h"

// What hangs on a wall has its back at z = 0 and faces -z.
namespace quillory {

/// A shade with a caged bulb, `drop` metres below the ceiling at the origin.
Shape PendantLamp(float drop);
/// An oval wall lamp behind a cage.
Shape CagedLamp();
/// With rounded bends, a collar either side of each and more along the straights.
Shape Pipe(const std::vector<Vec3>& points, float radius, Color paint);
/// A red wheel on a stem that begins at the origin.
Shape Valve();
Shape Vent(Vec2 size);
/// Stands on the floor.
Shape Radiator(int ribs);
Shape FuseBox();
/// Lies on the floor.
Shape FloorDrain();

}  // namespace quillory
