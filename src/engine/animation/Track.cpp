/*
 * Holds the keys of one animated value and computes the value at any time between or beyond them.
 * SetKey keeps the keys sorted with one per time and refits all slopes, which At then uses for
 * smooth curves. Beyond the ends, KeyAt supplies a neighbour: the end key again, or in a loop a
 * key from the adjoining round.
 */
#include "engine/animation/Track.h"

#include "engine/math/Hermite.h"

namespace quillory {
namespace {

// Level at a peak or beside a hold, and never so steep that the curve would leave the range of its keys.
float MonotoneSlope(float before, float after) {
  if (before * after <= 0) return 0;
  // Slopes of 1 and 10 average 5.5, but the limit of 3 times the smaller one gives 3.
  const float limit = 3 * std::min(std::abs(before), std::abs(after));
  return std::clamp((before + after) / 2, -limit, limit);
}

}  // namespace

Track::Track(std::string nodeName, Channel moved, FloatProperty floatProperty, float clipSeconds, Wrap clipWrap)
    : node(std::move(nodeName)), channel(moved), property(floatProperty), seconds(clipSeconds), wrap(clipWrap) {}

void Track::SetKey(float time, Vec3 value, KeyShape shape) {
  std::erase_if(keys, [time](const Key& key) { return key.time == time; });
  keys.insert(std::ranges::upper_bound(keys, time, {}, &Key::time), {time, value, kZero, shape});
  FitSlopes();
}

Vec3 Track::At(float time) const {
  const int count = int(keys.size());
  if (count == 1) return keys.front().value;
  // Becomes the index of the first key later than the time, or the key count if there is none.
  int next = 0;
  while (next < count && keys[next].time <= time) ++next;
  if (next > 0 && next < count) return Between(keys[next - 1], keys[next], time);
  return Between(KeyAt(next - 1), KeyAt(next), time);
}

Vec3 Track::Between(const Key& from, const Key& to, float time) {
  const float span = to.time - from.time;
  // A clip that plays once gets the same key twice beyond its ends, so the span is 0 and the end
  // value holds.
  if (span <= 0 || from.shape == KeyShape::Step) return from.value;
  const float t = (time - from.time) / span;
  if (from.shape == KeyShape::Linear) return LerpUnclamped(from.value, to.value, t);
  // Slopes are per second, while the curve runs from 0 to 1, hence the factor.
  return Hermite(from.value, from.slope * span, to.value, to.slope * span, t);
}

Track::Key Track::KeyAt(int index) const {
  const int last = int(keys.size()) - 1;
  if (wrap == Wrap::Once || (index >= 0 && index <= last)) return keys[std::clamp(index, 0, last)];
  // Keys at both ends of a loop stand for one moment, so the neighbour is the next key beyond it.
  const int skipped = last > 0 && keys.back().time - keys.front().time >= seconds ? 1 : 0;
  const bool isBefore = index < 0;
  Key key = keys[isBefore ? last - skipped : skipped];
  const float direction = isBefore ? -1 : 1;
  key.time += direction * seconds;
  // Carries on a value that doesn't return to its start. In a loop of 2 seconds with keys of 0, 90
  // and 360 at 0, 0.5 and 2, the key after the last is 450 at 2.5.
  key.value += direction * float(skipped) * (keys.back().value - keys.front().value);
  return key;
}

void Track::FitSlopes() {
  const auto slope = [](const Key& from, const Key& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : kZero;
  };
  // Neighbours give only their times and values, so it doesn't matter which slopes are already
  // refitted.
  for (int i = 0; i < int(keys.size()); ++i) {
    const Vec3 before = slope(KeyAt(i - 1), keys[i]);
    const Vec3 after = slope(keys[i], KeyAt(i + 1));
    for (int axis = 0; axis < 3; ++axis) keys[i].slope[axis] = MonotoneSlope(before[axis], after[axis]);
  }
}

}  // namespace quillory
