#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace quillory {

enum class Blend {
  Opaque,
  Cutout,  ///< Opaque where alpha is above a half, absent elsewhere.
  Transparent,
  Additive,
};

/// A surface's colour is texture x tint x vertex colour. A change shows on everything that shares the material.
struct Material {
  TexturePtr texture;
  Color tint;
  Vec2 textureOffset;
  Blend blend = Blend::Opaque;
  bool isLit = true;
  bool isTwoSided = false;
};

using MaterialPtr = std::shared_ptr<const Material>;

}  // namespace quillory
