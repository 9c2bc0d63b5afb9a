#pragma once

#include "engine/math/Math.h"

namespace quillory {

/// What acts on debris.
struct Flight {
  float gravity = 0;         ///< Metres a second squared, downwards; smoke has less than 0.
  float drag = 0;            ///< At 1, speed falls to about a third in a second.
  float floor = -kInfinity;  ///< The height in the world at which it lands.
  float bounce = 0.3f;       ///< The share of its speed that it keeps on landing; from 1 up it never settles.
};

/// Something that flies and tumbles for show only, and touches nothing but a level floor.
struct Debris {
  Vec3 position{0};
  Vec3 velocity{0};
  Vec3 spinAxis = kUp;
  float angle = 0;
  float spin = 0;  ///< Degrees a second.

  Quat Rotation() const { return AngleAxis(angle, spinAxis); }
  /// `clearance` is how far above the floor its centre rests.
  void Fly(const Flight& flight, float seconds, float clearance);
};

}  // namespace quillory
