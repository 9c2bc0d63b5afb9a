#pragma once

#include <cstdint>

#include "engine/math/Math.h"

namespace quillory {

/// A sequence of random numbers that is the same on every machine.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 1) : state(seed) {}

  /// From `from` up to, but not including, `to`; `from` when there is nothing between them.
  int Range(int from, int to);
  /// From `from` to `to`, both included.
  float Range(float from, float to) { return Lerp(from, to, Value()); }
  /// 0 to 1, both included.
  float Value();
  Vec3 InsideUnitSphere();

 private:
  uint64_t Next();

  uint64_t state;
};

/// The game's one seeded source. What is only for show (particles, textures) keeps a stream of its own, so that
/// drawing or not drawing never changes the game.
RandomStream& Random();

}  // namespace quillory
