#pragma once

#include "engine/math/Color.h"
#include "engine/render/Listed.h"

namespace quillory {

/// A point light.
class Light : public Listed<Light> {
 public:
  Color color;
  float intensity = 1;  ///< At 1 a white wall close by shows white.
  float range = 6;      ///< Metres at which nothing is left.
  /// A lamp that never moves, changes or goes out, and shines mostly down. Any number of them cost nothing, and walls
  /// stop their light; of the other lights only the nearest few shine.
  bool isFixed = false;
};

}  // namespace quillory
