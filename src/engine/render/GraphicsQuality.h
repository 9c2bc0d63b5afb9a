#pragma once

#include "engine/app/AppWide.h"

namespace quillory {

enum class GraphicsQuality {
  Low,     ///< A smaller picture stretched to the screen, lit by the vertex, with hard sun shadows.
  Medium,  ///< The full picture, with highlights and soft sun shadows.
  High,    ///< Smooth edges too, and moving things cast sun shadows.
};

/// What the next picture is drawn with.
inline AppWide<GraphicsQuality> graphicsQuality{GraphicsQuality::High};

}  // namespace quillory
