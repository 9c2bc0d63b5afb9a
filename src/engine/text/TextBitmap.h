#pragma once

#include <string_view>

#include "engine/math/Rect.h"
#include "engine/render/Bitmap.h"
#include "engine/text/TextStyle.h"

namespace quillory {

/// Paints rich text over `bitmap`, for signs and posters. `box` and the style's sizes are in pixels.
void PaintText(Bitmap& bitmap, std::string_view text, const Rect& box, Color color, const TextStyle& style);

}  // namespace quillory
