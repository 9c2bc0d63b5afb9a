#pragma once

#include "art/kit/Shape.h"

namespace quillory {

/// Knotted for climbing. It hangs from a hook in a ceiling at the origin.
Shape ClimbingRope(float length);

}  // namespace quillory
