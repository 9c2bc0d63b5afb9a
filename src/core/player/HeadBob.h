#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Math.h"

namespace quillory {

/// The rise and sway of the head in walking.
class HeadBob {
 public:
  bool enableHeadBob = true;
  float bobSpeed = 6;                   ///< Cycles a second.
  float bobAmount = 0.05f;              ///< Metres up.
  float swayAmount = 0.03f;             ///< Metres to each side.
  Curve bobCurve = Curve::EaseInOut();  ///< The rise over a cycle, 0 to 1. The view jumps unless it ends as it begins.

  /// Plays one frame: from the head's offset from its place of rest, the next one.
  Vec3 Advance(Vec3 offset, Quat facing, bool isWalking);

 private:
  float bobTimer = 0;
};

}  // namespace quillory
