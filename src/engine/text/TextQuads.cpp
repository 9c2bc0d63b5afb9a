#include "engine/text/TextQuads.h"

#include "engine/text/DistanceField.h"
#include "engine/ui/Graphic.h"

namespace quillory {
namespace {

/// Ems. The rest of a glyph's field is needed to smooth the outline's edge.
constexpr float kWidestOutline = 0.16f;
/// Ems. With the letters' whole outline, the line that strikes them through would blot them out.
constexpr float kWidestStrokeOutline = 0.02f;

/// `glyph` moved by `offset` and made fatter all round by `growth` ems of `size`.
UiQuad GlyphQuad(const Glyph& glyph, Vec2 offset, float growth, float size, Color color) {
  const float margin = glyph.texture ? 0 : std::min(growth, kWidestStrokeOutline) * size;
  UiQuad quad =
      UprightQuad({glyph.bounds.min + offset - margin, glyph.bounds.max + offset + margin}, color, glyph.texture);
  if (glyph.texture && !glyph.isPicture) quad.fieldLevel = 0.5f - growth * kFieldTexelsPerEm / (2 * kFieldSpread);
  return quad;
}

}  // namespace

void AddTextQuads(const TextLayout& layout, const TextStyle& style, Vec2 corner, Color color,
                  std::vector<UiQuad>& quads) {
  const float outline = std::clamp(style.outlineWidth, 0.f, kWidestOutline);
  const auto alphaOf = [&](const TextLayout::Mark& mark) { return color.a * mark.color.value_or(kWhite).a; };
  const auto addBackings = [&](Vec2 offset, Color ink) {
    for (const TextLayout::Mark& mark : layout.marks) {
      if (mark.glyph.isPicture) continue;
      // It shows through the letter as that fades, so it has to fade sooner.
      const float alpha = ink.a * alphaOf(mark) * alphaOf(mark);
      quads.push_back(GlyphQuad(mark.glyph, corner + offset, outline, layout.size, ink.WithAlpha(alpha)));
    }
  };

  if (style.shadowOffset != Vec2(0)) addBackings(style.shadowOffset * layout.size, style.shadowColor);
  if (outline > 0) addBackings({}, style.outlineColor);
  for (const TextLayout::Mark& mark : layout.marks) {
    const Color ink = mark.glyph.isPicture ? kWhite : mark.color.value_or(color);
    quads.push_back(GlyphQuad(mark.glyph, corner, 0, layout.size, ink.WithAlpha(alphaOf(mark))));
  }
}

}  // namespace quillory
