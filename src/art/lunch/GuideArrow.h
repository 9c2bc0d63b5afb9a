#pragma once

#include "art/kit/Shape.h"

namespace quillory {

/// A glowing arrow that points down at the spot below it, 0.6 m tall with its tip at the origin, seen from either side.
Shape GuideArrow();

}  // namespace quillory
