#pragma once

#include <optional>

namespace quillory {

/// The sizes that the dirt pile goes through. It is either empty, at 0, or at least `smallest`.
struct PileRules {
  float smallest = 0;
  float cap = 0;
  float step = 0;

  /// Nothing when the pile has no room for another step. While `staysSmallest`, it does not grow beyond that.
  std::optional<float> AfterSwing(float size, bool staysSmallest) const;
  float AfterHandful(float size) const;
};

}  // namespace quillory
