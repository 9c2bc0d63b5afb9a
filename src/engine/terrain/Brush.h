#pragma once

#include "engine/math/Bounds.h"

namespace quillory {

enum class BrushShape {
  Sphere,
  RoundedCube,
  Spike,  ///< A cone that stands on its position.
};

/// A shape placed in the ground.
struct Brush {
  BrushShape shape = BrushShape::Sphere;
  Vec3 position;
  float size = 1;           ///< Metres: the radius, or half the cube's side.
  float spikeHeight = 8;    ///< Metres.
  bool upsideDown = false;  ///< The spike hangs from its position.

  /// Metres from `point` to the shape's surface: positive inside, negative outside.
  float DepthAt(Vec3 point) const;
  Bounds Extent() const;
};

}  // namespace quillory
