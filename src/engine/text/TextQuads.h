#pragma once

#include <vector>

#include "engine/text/TextBlock.h"
#include "engine/ui/UiDrawList.h"

namespace quillory {

/// Adds the shadow, then the outline, then the letters, so that no letter's outline covers its neighbour.
/// `corner` is the bottom left of the layout's box. The alpha of `color` fades all of it, sprites too.
void AddTextQuads(const TextLayout& layout, const TextStyle& style, Vec2 corner, Color color,
                  std::vector<UiQuad>& quads);

}  // namespace quillory
