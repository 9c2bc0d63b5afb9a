#pragma once

#include "art/kit/Shape.h"

namespace quillory {

/// The ragged rim of a square hole centred on the origin, in a floor whose top is at y = 0: shards and bent rods that
/// reach about 0.25 m in and stay below the top.
Shape BrokenEdge(float side, float floorThickness, Color concrete);

}  // namespace quillory
