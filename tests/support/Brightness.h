#pragma once

#include "engine/render/Bitmap.h"

namespace quillory {

/// From 0 for a black picture to 1 for a white one.
inline float Brightness(const Bitmap& picture) {
  double sum = 0;
  for (const Rgba8 pixel : picture.pixels) sum += pixel.r + pixel.g + pixel.b;
  return static_cast<float>(sum / (3 * 255.0 * static_cast<double>(picture.pixels.size())));
}

}  // namespace quillory
