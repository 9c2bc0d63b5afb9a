#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Random.h"

// The ways in which particles differ from one another and over their lives.
namespace quillory {

/// A number that each particle draws for itself.
struct Spread {
  Spread(float always = 0) : least(always), most(always) {}
  Spread(float from, float to) : least(from), most(to) {}

  float Draw(RandomStream& random) const { return random.Range(least, most); }

  float least;
  float most;
};

/// One of `colors`; white without any.
inline Color DrawColor(const std::vector<Color>& colors, RandomStream& random) {
  return colors.empty() ? kWhite : colors[random.Range(0, int(colors.size()))];
}

/// The value at `share` (0 to 1) of a life along which `stages`, one or more, lie evenly.
template <class T>
T OverLife(const std::vector<T>& stages, float share) {
  const float place = Clamp01(share) * float(stages.size() - 1);
  const auto index = size_t(place);
  return Lerp(stages.at(index), stages[std::min(index + 1, stages.size() - 1)], place - float(index));
}

/// A stream for one effect. It differs from the last, and leaves the game's own random numbers alone.
RandomStream NewEffectStream();

}  // namespace quillory
