#pragma once

#include "art/kit/Shape.h"

namespace quillory {

// What watches and calls the inmates. The first three hang on a wall at z = 0.

/// Looks down into the room, `yaw` degrees to the side.
Shape SecurityCamera(float yaw);
Shape Loudspeaker();
Shape AlarmBeacon();
/// A lit screen that stands on y = 0 and shows a barred cell.
Shape SecurityMonitor(Color picture);
/// A dark screen of `screen` metres in a casing headed "GUARD", which stands on y = 0: the guard's countdown.
Shape CountdownBoard(Vec2 screen);
/// A slatted curtain in the plane z = 0, from the floor up.
Shape RollerShutter(Vec2 size);

}  // namespace quillory
