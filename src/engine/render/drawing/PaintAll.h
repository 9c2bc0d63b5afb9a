#pragma once

#include <span>
#include <vector>

#include "engine/render/Texture.h"

namespace quillory {

/// Paints the textures side by side on all cores, and waits for them.
std::vector<Bitmap> PaintAll(std::span<const TexturePtr> textures);

}  // namespace quillory
