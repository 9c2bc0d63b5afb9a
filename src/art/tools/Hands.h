#pragma once

#include "art/kit/Shape.h"

// The player's own right hand and arm, seen from close by. Mirror them for the left.
namespace quillory {

/// Closed round a handle that runs along y through the origin, with the thumb up and the knuckles forward.
Shape Fist();
inline constexpr Vec3 kFistWrist{0.02f, -0.012f, -0.066f};

/// Hollowed, with the palm up at the origin and the fingers forward.
Shape CuppedHand();
inline constexpr Vec3 kCuppedWrist{0, -0.006f, -0.058f};

/// From the wrist at the origin back along -z, and long enough for its end never to come into view.
Shape Forearm();

}  // namespace quillory
