#pragma once

#include "engine/math/Color.h"
#include "engine/render/Listed.h"

namespace quillory {

/// While it is enabled, a bright line runs round the models at and below its object.
class Outline : public Listed<Outline> {
 public:
  Color color = Color::Hex(0xffe45c);
  float width = 4;  ///< Pixels, on a screen 720 high.
};

}  // namespace quillory
