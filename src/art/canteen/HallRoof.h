#pragma once

#include "art/kit/Shape.h"

namespace quillory {

/// A lattice girder along z, centred on the origin, that hangs `depth` metres below a ceiling at y = 0.
Shape Truss(float span, float depth, Color paint);
/// The kerb and bars of a roof opening of `size` along x and z, centred on the origin in a ceiling at y = 0.
Shape Skylight(Vec2 size, float roofThickness);
/// A wide enamel shade, `drop` metres below the origin.
Shape HallLamp(float drop, Color paint);

}  // namespace quillory
