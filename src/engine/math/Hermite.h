#pragma once

namespace quillory {

/// The cubic that leaves `from` at t = 0 and reaches `to` at t = 1, with the given slopes.
template <class T>
constexpr T Hermite(T from, T fromSlope, T to, T toSlope, float t) {
  const float rest = 1 - t;
  return from + (to - from) * (t * t * (3 - 2 * t)) + (fromSlope * rest - toSlope * t) * (t * rest);
}

}  // namespace quillory
