/*
 * Sorts the keys once, then blends between the two around a time.
 */
#include "engine/math/Curve.h"

#include <algorithm>

#include "engine/math/Hermite.h"

namespace quillory {

Curve::Curve(std::vector<Key> keysInAnyOrder) : keys(std::move(keysInAnyOrder)) {
  std::ranges::stable_sort(keys, {}, &Key::time);
}

float Curve::At(float time) const {
  if (keys.empty()) return 0;
  // The first key strictly later than `time`, so `span` is above 0 even where keys share a time.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const Key& last = *(next - 1);
  const float span = next->time - last.time;
  // Hermite wants slopes per whole span: 2 over a span of 0.5 becomes 1.
  return Hermite(last.value, last.slope * span, next->value, next->slope * span, (time - last.time) / span);
}

}  // namespace quillory
