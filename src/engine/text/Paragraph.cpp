/*
 * Measures a paragraph once and then wraps it to any width using running sums. Wrap goes from
 * break to break, and the width of a line is the difference of two sums. The lines point into the
 * paragraph's own letters, so they must not outlive it.
 */
#include "engine/text/Paragraph.h"

#include <numeric>

#include "engine/text/Shaping.h"

namespace quillory {

Paragraph::Paragraph(std::span<const Letter> text)
    : letters(text.begin(), text.end()), isRightToLeft(RunsRightToLeft(text)), widthBefore(text.size() + 1) {
  // Stored one place on, so that the sums give the width before each letter: advances of 0.5 and
  // 0.6 become 0, 0.5 and 1.1.
  for (const ShapedGlyph& glyph : ShapeLine(letters, isRightToLeft)) widthBefore[glyph.letter + 1] += glyph.advance;
  std::partial_sum(widthBefore.begin(), widthBefore.end(), widthBefore.begin());
}

void Paragraph::Wrap(float width, std::vector<Line>& lines) const {
  size_t begin = 0;
  // Runs at least once, so an empty paragraph still gives a line.
  do {
    const size_t end = FindBreak(begin, width);
    lines.push_back({.letters = std::span(letters).subspan(begin, end - begin),
                     .width = widthBefore[end] - widthBefore[begin],
                     .isRightToLeft = isRightToLeft,
                     .endsInsideWord = end < letters.size() && !IsSpace(end)});
    begin = end;
    while (begin < letters.size() && IsSpace(begin)) ++begin;
  } while (begin < letters.size());
}

// Starts looking after the first letter, so a line takes at least one letter however narrow the
// width, and Wrap moves on.
size_t Paragraph::FindBreak(size_t begin, float width) const {
  size_t wordEnd = begin;
  for (size_t i = begin + 1; i < letters.size(); ++i) {
    // A sprite is the unit of the amount before it, and stays on its line.
    const bool spriteFollows = i + 1 < letters.size() && letters[i + 1].sprite;
    // Marks the first space of a run, which keeps the spaces at a break out of the line's width.
    if (IsSpace(i) && !IsSpace(i - 1) && !spriteFollows) wordEnd = i;
    // A letter that adds no width is never where a word is cut, so it stays with the one before.
    const bool takesRoom = widthBefore[i + 1] > widthBefore[i];
    if (takesRoom && widthBefore[i + 1] - widthBefore[begin] > width) return wordEnd > begin ? wordEnd : i;
  }
  return letters.size();
}

}  // namespace quillory
