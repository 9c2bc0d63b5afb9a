#pragma once

#include <span>
#include <vector>

#include "engine/text/Markup.h"

namespace quillory {

/// The letters between two line feeds, measured once so that they can be wrapped to many widths. Measures are in ems.
class Paragraph {
 public:
  struct Line {
    std::span<const Letter> letters;  ///< In reading order.
    float width = 0;
    bool isRightToLeft = false;
    bool endsInsideWord = false;
  };

  explicit Paragraph(std::span<const Letter> text);

  /// Adds at least one line. Lines end at spaces; only a word that is wider than `width` is cut.
  void Wrap(float width, std::vector<Line>& lines) const;

 private:
  /// Where the line that starts at `begin` ends.
  size_t FindBreak(size_t begin, float width) const;
  bool IsSpace(size_t index) const { return letters[index].code == ' '; }

  std::vector<Letter> letters;
  bool isRightToLeft;
  std::vector<float> widthBefore;  ///< For each letter, and for the end.
};

}  // namespace quillory
