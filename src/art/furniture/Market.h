#pragma once

#include "art/kit/Shape.h"

namespace quillory {

// The merchant's stall. Each runs along x, centred on the origin, and faces -z.

/// Striped canvas that slopes out from a wall at z = 0, y = 0.
Shape StripedAwning(float width, float reach, Color stripe);
/// Lit bulbs on a wire that hangs in `swags` curves from y = 0.
Shape FairyLights(float length, int swags);
/// 1 m high, with a till at one end.
Shape StallCounter(float length);
Shape Armchair(Color cloth);

}  // namespace quillory
