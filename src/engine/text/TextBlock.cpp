/*
 * Reads a rich text once and then lays it out for as many boxes as asked. The constructor parses
 * the markup and splits it into paragraphs. Wrap breaks these into lines at one size, ShrinkToFit
 * looks for a size whose lines fit, and LayOut sets the lines from the top down through PlaceLine,
 * which shapes each. Lines are measured in ems and boxes in their own units, so sizes convert
 * between the two; y points up.
 */
#include "engine/text/TextBlock.h"

#include "engine/text/Fonts.h"
#include "engine/text/Shaping.h"

namespace quillory {
namespace {

// In ems.
constexpr float kLineHeight = 1.12f;
constexpr float kArabicLineHeight = 1.35f;
constexpr float kStrokeHeight = 0.3f;
constexpr float kStrokeThickness = 0.05f;

/// Box units. Rounding must not wrap a text in a box of its own preferred size.
constexpr float kSlack = 0.01f;
constexpr int kShrinkSteps = 8;

/// The share of the spare room that lies before the text: both kinds of alignment list their start, middle and end.
template <class Alignment>
float SpareBefore(Alignment alignment) {
  // The values 0, 1 and 2 become 0, 0.5 and 1.
  return static_cast<float>(alignment) / 2;
}

Rect Placed(const Rect& ems, Vec2 pen, float size) { return {pen + ems.min * size, pen + ems.max * size}; }

/// Strokes that touch become one.
void AddStroke(const TextLayout::Mark& stroke, std::vector<TextLayout::Mark>& strokes) {
  if (!strokes.empty() && strokes.back().color == stroke.color &&
      strokes.back().glyph.bounds.max.x + kSlack >= stroke.glyph.bounds.min.x) {
    strokes.back().glyph.bounds.max = stroke.glyph.bounds.max;
  } else {
    strokes.push_back(stroke);
  }
}

}  // namespace

TextBlock::TextBlock(std::string_view text, TextStyle textStyle) : style(std::move(textStyle)) {
  const std::vector<Letter> letters = ParseMarkup(text, style);
  lineHeight = std::ranges::any_of(letters, IsArabic, &Letter::code) ? kArabicLineHeight : kLineHeight;
  // An empty line between two breaks becomes an empty paragraph, but a break at the very end adds
  // none.
  for (auto begin = letters.begin(); begin != letters.end();) {
    const auto end = std::ranges::find(begin, letters.end(), U'\n', &Letter::code);
    paragraphs.emplace_back(std::span(begin, end));
    begin = end == letters.end() ? end : end + 1;
  }
}

Vec2 TextBlock::PreferredSize(float width) const { return Wrap(style.size, width).extent; }

TextLayout TextBlock::LayOut(Vec2 box) const {
  const Wrapping wrapping = ShrinkToFit(box);
  const float size = wrapping.size;
  TextLayout layout{.size = size, .lineCount = int(wrapping.lines.size()), .overflows = !wrapping.Fits(box)};
  // In a box 100 high, a text 40 high in the middle gets its top at 70. A text too tall has
  // negative spare room and sticks out at both ends.
  const float top = box.y - (box.y - wrapping.extent.y) * SpareBefore(style.anchor);
  // Leaves as much of the first line's em above the capitals as below the baseline.
  float baseline = top - (1 + kCapitalHeight) / 2 * size;
  for (const Paragraph::Line& line : wrapping.lines) {
    PlaceLine(line, baseline, box.x, layout);
    baseline -= lineHeight * style.lineSpacing * size;
  }
  return layout;
}

bool TextBlock::Wrapping::Fits(Vec2 box) const {
  if (lines.empty()) return true;
  // Wrap already allows lines one slack more than the width, so the width gets a second one for
  // rounding. A cut word counts as not fitting, which makes ShrinkToFit try smaller sizes.
  return extent.x <= box.x + 2 * kSlack && extent.y <= box.y + kSlack &&
         std::ranges::none_of(lines, &Paragraph::Line::endsInsideWord);
}

TextBlock::Wrapping TextBlock::Wrap(float size, float width) const {
  Wrapping wrapping{.size = size};
  for (const Paragraph& each : paragraphs) each.Wrap(style.wraps ? (width + kSlack) / size : kInfinity, wrapping.lines);
  if (wrapping.lines.empty()) return wrapping;
  const float widest = std::ranges::max(wrapping.lines, {}, &Paragraph::Line::width).width;
  // The first line counts as one em, and each further one adds a line distance: three lines of
  // size 10 at 1.12 take 32.4.
  wrapping.extent = Vec2(widest, 1 + float(wrapping.lines.size() - 1) * lineHeight * style.lineSpacing) * size;
  return wrapping;
}

// Halves the gap between a size that fits and one that does not, wrapping anew each time because
// the breaks move. From 16 to 32 it tries 24 first, and eight steps narrow the gap to 0.0625. If
// nothing fits, the smallest size stays the best, and LayOut reports the overflow.
TextBlock::Wrapping TextBlock::ShrinkToFit(Vec2 box) const {
  Wrapping best = Wrap(style.size, box.x);
  if (style.minSize <= 0 || style.minSize >= style.size || best.Fits(box)) return best;
  best = Wrap(style.minSize, box.x);
  float tooLarge = style.size;
  for (int step = 0; step < kShrinkSteps; ++step) {
    Wrapping trial = Wrap((best.size + tooLarge) / 2, box.x);
    if (trial.Fits(box)) {
      best = std::move(trial);
    } else {
      tooLarge = trial.size;
    }
  }
  return best;
}

void TextBlock::PlaceLine(const Paragraph::Line& line, float baseline, float boxWidth, TextLayout& layout) const {
  const float size = layout.size;
  Vec2 pen((boxWidth - line.width * size) * SpareBefore(style.align), baseline);
  std::vector<TextLayout::Mark> strokes;
  for (const auto& [glyph, index, offset, advance] : ShapeLine(line.letters, line.isRightToLeft)) {
    const Letter& letter = line.letters[index];
    // A glyph without a texture must not become a mark, as that would be drawn as a stroke; it
    // still moves the pen.
    if (glyph.texture) {
      const Rect bounds = Placed(glyph.bounds, pen + offset * size, size);
      layout.marks.push_back({{glyph.texture, bounds, glyph.isPicture}, letter.color});
    }
    if (letter.isStruck) {
      // The stroke spans the whole advance, so those of neighbouring glyphs meet and can be
      // joined.
      const Rect stroke{{0, kStrokeHeight - kStrokeThickness / 2}, {advance, kStrokeHeight + kStrokeThickness / 2}};
      AddStroke({{.bounds = Placed(stroke, pen, size)}, letter.color}, strokes);
    }
    pen.x += advance * size;
  }
  // Strokes follow the line's glyphs so that they are drawn over them.
  layout.marks.insert(layout.marks.end(), strokes.begin(), strokes.end());
}

}  // namespace quillory
