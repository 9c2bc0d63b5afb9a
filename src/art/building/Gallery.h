#pragma once

#include "art/kit/Shape.h"

namespace quillory {

// The upper tier of the cell block.

/// Posts and rails that run along x from the origin, on y = 0.
Shape Railing(float length);
/// A deck along x from the origin with its top at y = 0, on brackets from a wall at z = 0.
Shape Catwalk(float length, float width);
/// A shut steel door with a hatch, against a wall at z = 0.
Shape SteelDoor(Color paint);
/// A lattice girder along z, centred on the origin and hanging from y = 0.
Shape RoofTruss(float span);
/// The kerb and glazing bars for an opening in a roof whose underside is at y = 0.
Shape SkylightFrame(Vec2 opening);

}  // namespace quillory
