#pragma once

#include "engine/app/AppWide.h"

namespace quillory {

enum class GraphicsQuality {
  Low,     ///< A smaller picture stretched to the screen, with plainer light and coarser sun shadows.
  Medium,  ///< The full picture, with highlights, light that has a direction and moving things' sun shadows close by.
  High,    ///< Smooth edges too, and moving things cast sun shadows further off.
};

/// What the next picture is drawn with.
inline AppWide<GraphicsQuality> graphicsQuality{GraphicsQuality::High};

}  // namespace quillory
