#pragma once

#include "art/kit/Shape.h"

namespace quillory {

inline constexpr int kCommodeLooks = 5;

/// The cell's commode in each of its looks, the plain one first. Each stands like `Toilet`, against a wall at z = 0
/// and facing -z, and is told from the others by its outline alone.
Shape CommodeLook(int look);

}  // namespace quillory
