#pragma once

#include "engine/app/AppWide.h"

namespace quillory {

enum class GraphicsQuality {
  Low,     ///< A smaller picture stretched to the screen, with plainer light and coarser sun shadows.
  Medium,  ///< The full picture, with highlights, light that has a direction and moving things' sun shadows close by.
  High,    ///< Moving things cast sun shadows further off, and a tall screen gets more rows.
};

/// What the next picture is drawn with.
inline AppWide<GraphicsQuality> graphicsQuality{GraphicsQuality::High};

}  // namespace quillory
