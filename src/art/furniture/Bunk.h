#pragma once

#include "art/kit/Shape.h"

namespace quillory {

/// Two beds on a tubular frame, 2.05 m along x and 0.85 m deep, with the pillows at +x and its back at z = 0.
Shape Bunk(Color lowerBlanket, Color upperBlanket);

}  // namespace quillory
