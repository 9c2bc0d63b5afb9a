#pragma once

#include "art/kit/Shape.h"

namespace quillory {

/// A fixed run of bars between two posts, in the plane z = 0, from the floor up.
Shape BarredFront(float fromX, float toX, float height);
/// Its hinges are on the y axis and it reaches along +x, so a positive yaw swings it towards -z.
Shape BarredDoor(float width, float height);
/// Frame, sill and bars for an opening centred on the origin, in a wall that runs from z = 0 to `wallThickness`.
Shape BarredWindow(Vec2 opening, float wallThickness);

}  // namespace quillory
