#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace quillory {

inline Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }

/// A Light as it shines now.
struct PointLight {
  Vec3 position;
  Vec3 color;  ///< With its intensity.
  float range = 0;

  bool operator==(const PointLight&) const = default;

  /// The share of its light that is left so far away. lighting.glsl has the same curve.
  float Falloff(float squaredDistance) const {
    const float share = squaredDistance / (range * range);
    const float reach = std::max(1 - share, 0.f);
    return reach * reach / (1 + 4 * share);
  }
};

}  // namespace quillory
