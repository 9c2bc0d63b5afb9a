/*
 * Pairs an origin with a unit direction, so `At` takes true distances.
 */
#pragma once

#include "engine/math/Math.h"

namespace quillory {

struct Ray {
  Vec3 origin;
  Vec3 direction = kForward;  ///< Of length 1.

  Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace quillory
