#pragma once

#include <span>
#include <vector>

#include "engine/text/Font.h"
#include "engine/text/Markup.h"

namespace quillory {

/// Measures are in ems.
struct ShapedGlyph {
  Glyph glyph;
  size_t letter = 0;  ///< The first of the letters that it shows.
  Vec2 offset;
  float advance = 0;
};

/// Whether the first letter that has a direction is an Arabic one.
bool RunsRightToLeft(std::span<const Letter> paragraph);

/// The joined and kerned glyphs of one line, from left to right.
std::vector<ShapedGlyph> ShapeLine(std::span<const Letter> letters, bool isRightToLeft);

}  // namespace quillory
