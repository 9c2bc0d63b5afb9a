#pragma once

#include "engine/render/Texture.h"

namespace quillory {

inline constexpr float kStrataDepth = 24;  ///< Metres.

/// Tints for the earth from the surface down: loam, sand, red clay, chalk, blue slate, and violet and green marl.
TexturePtr StrataTints();

}  // namespace quillory
