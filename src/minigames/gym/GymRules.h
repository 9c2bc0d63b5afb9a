#pragma once

#include <string>

namespace quillory {

/// The scales of the growing ring that count as a hit, both ends included.
struct HitWindow {
  float scoreGreaterThan = 0.75f;
  float scoreLessThan = 0.82f;

  /// A hair of slack at both ends, so that a ring exactly on an edge counts whatever the rounding of the sum.
  bool Holds(float scale) const;
};

/// From the goal's scale less the tolerance to the goal's scale plus it.
HitWindow WindowAround(float goalScale, float tolerance);
/// The gain as the result panel shows it: always with a leading 0, so that 10 reads "+010".
std::string EnergyGainedText(int gain);

}  // namespace quillory
