#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace quillory {

class RandomStream;

struct Shake {
  Vec3 strength = kOne;   ///< The widest swing on each axis: metres, degrees or scale.
  int vibrato = 10;       ///< Swings a second.
  float randomness = 90;  ///< Degrees by which a swing may miss the opposite of the last; 0 keeps to one line.
  bool fadesOut = true;
};

/// The offsets that one shake passes through, from rest to rest.
class ShakeTrack {
 public:
  ShakeTrack(const Shake& shake, float seconds, RandomStream& random);

  /// `time` is 0 to 1.
  Vec3 OffsetAt(float time) const;

 private:
  std::vector<Vec3> offsets{kZero};
};

}  // namespace quillory
