/*
 * Steps a 64-bit state, mixes it and cuts the result to the range asked for. Each draw moves the
 * state on, so a sequence repeats only if the same draws come in the same order.
 */
#include "engine/math/Random.h"

#include "engine/app/AppWide.h"

namespace quillory {

// SplitMix64.
uint64_t RandomStream::Next() {
  uint64_t mixed = state += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
  return mixed ^ (mixed >> 31);
}

int RandomStream::Range(int from, int to) {
  if (to <= from) return from;
  const auto count = static_cast<uint64_t>(int64_t{to} - from);
  return static_cast<int>(from + static_cast<int64_t>(Next() % count));
}

float RandomStream::Value() { return static_cast<float>(Next() >> 40) / 0xffffff; }

Vec3 RandomStream::InsideUnitSphere() {
  while (true) {
    // Braces draw x, y and z in that order; parentheses would leave the order open.
    const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
    if (Dot(point, point) <= 1) return point;
  }
}

RandomStream& Random() { return Service<RandomStream>(); }

}  // namespace quillory
