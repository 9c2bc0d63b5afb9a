#pragma once

#include "engine/render/Bitmap.h"

namespace quillory {

/// The game's icon for the desktop, 192 pixels square: the title's shovel over its night sky, on a rounded tile.
Bitmap AppIcon();

}  // namespace quillory
