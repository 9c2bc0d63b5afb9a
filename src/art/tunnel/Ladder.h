#pragma once

#include "art/kit/Shape.h"

namespace quillory {

inline constexpr float kLadderWidth = 0.52f;     ///< Metres between the outsides of the rails.
inline constexpr float kLadderStandOff = 0.16f;  ///< Metres from the wall to the rungs' middle.

/// A service ladder bolted to a wall at z = 0, from the floor at y = 0 up to `height`, facing -z. Its rails bend
/// over at the top into the wall, and a sign at eye height says where it goes.
Shape ShaftLadder(float height);

}  // namespace quillory
