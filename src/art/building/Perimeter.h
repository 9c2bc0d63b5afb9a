#pragma once

#include "art/kit/Shape.h"

// What is seen from the windows. Both stand on y = 0, centred on the origin.
namespace quillory {

/// 5 m high, along x, topped with coils of wire.
Shape PerimeterWall(float length);
/// 11 m high, with a lit cabin.
Shape Watchtower();

}  // namespace quillory
