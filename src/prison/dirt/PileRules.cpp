#include "prison/dirt/PileRules.h"

#include "engine/math/Math.h"

namespace quillory {

namespace {

/// In floats 0.6 + 0.2 is more than 0.8, which would keep the pile a step short of its cap.
float ToThousandths(float size) { return Round(size * 1000) / 1000; }

}  // namespace

std::optional<float> PileRules::AfterSwing(float size, bool staysSmallest) const {
  const float grown = ToThousandths(size + step);
  if (grown > cap) return std::nullopt;
  return size == 0 || staysSmallest ? smallest : grown;
}

float PileRules::AfterHandful(float size) const {
  const float left = ToThousandths(size - step);
  return left < smallest ? 0 : left;
}

}  // namespace quillory
