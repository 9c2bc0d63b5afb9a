#pragma once

#include <string_view>
#include <vector>

#include "engine/text/Font.h"
#include "engine/text/Paragraph.h"

namespace quillory {

/// A text set in a box whose bottom left corner is at (0, 0).
struct TextLayout {
  /// A glyph, a sprite, or without a texture a stroke through the text.
  struct Mark {
    Glyph glyph;  ///< Its bounds are in the box's units.
    std::optional<Color> color;
  };

  std::vector<Mark> marks;  ///< Line by line, from left to right.
  float size = 0;           ///< What the style's size shrank to.
  int lineCount = 0;
  bool overflows = false;  ///< It sticks out of the box, or a word had to be cut.
};

/// A rich text in one style, read and measured.
class TextBlock {
 public:
  TextBlock(std::string_view text, TextStyle textStyle);

  const TextStyle& Style() const { return style; }
  /// The box that it needs at its full size, when no line may be longer than `width`.
  Vec2 PreferredSize(float width = kInfinity) const;
  TextLayout LayOut(Vec2 box) const;

 private:
  /// The lines at one size, and the room they take in the box's units.
  struct Wrapping {
    std::vector<Paragraph::Line> lines;
    float size = 0;
    Vec2 extent;

    bool Fits(Vec2 box) const;
  };

  Wrapping Wrap(float size, float width) const;
  Wrapping ShrinkToFit(Vec2 box) const;
  void PlaceLine(const Paragraph::Line& line, float baseline, float boxWidth, TextLayout& layout) const;

  TextStyle style;
  std::vector<Paragraph> paragraphs;
  float lineHeight;  ///< Ems.
};

}  // namespace quillory
