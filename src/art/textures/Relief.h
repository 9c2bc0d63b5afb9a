#pragma once

#include <functional>

#include "engine/render/Texture.h"

namespace quillory {

/// One point of a surface.
struct Texel {
  Color color;
  float height = 0;  ///< In tiles; a slope of 45 degrees is lit or shaded by about a third.
};

/// A square repeating texture whose slopes have light from the top left painted in.
TexturePtr ReliefTexture(int pixels, std::function<Texel(Vec2 uv)> surface);

}  // namespace quillory
