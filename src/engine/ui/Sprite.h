#pragma once

#include "engine/render/Texture.h"

namespace quillory {

/// A picture for the interface. Starts empty.
struct Sprite {
  TexturePtr texture;
  Vec4 border;              ///< Pixels at the left, bottom, right and top that keep their shape when it is stretched.
  float pixelsPerUnit = 1;  ///< Of the border, against canvas units.

  explicit operator bool() const { return texture != nullptr; }
  bool operator==(const Sprite&) const = default;
};

}  // namespace quillory
