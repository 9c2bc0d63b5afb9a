/*
 * Turns one line of letters into glyphs placed in ems. raqm orders and joins the line's code
 * points, each with the font chosen for it, and gives each glyph a cluster, the index of its
 * letter in the line. That index leads back to the letter, whose sprite, if it has one, takes the
 * glyph's place. RunsRightToLeft finds the direction beforehand, from a paragraph, and ShapeLine
 * takes it as given.
 */
#include "engine/text/Shaping.h"

#include <raqm.h>

#include "engine/text/Fonts.h"

namespace quillory {
namespace {

constexpr float kSpriteHeight = 1.1f;   ///< Ems.
constexpr float kSpriteMargin = 0.04f;  ///< Ems at either side.

bool IsLeftToRightLetter(char32_t code) {
  return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') || (code >= 0xC0 && code < 0x590);
}

// Scales the sprite to a fixed height and centres it on the middle of the capitals: 64 by 32
// pixels become 2.2 by 1.1 ems, with an advance of 2.28.
ShapedGlyph SpriteGlyph(const TexturePtr& sprite, size_t letter) {
  const Vec2 size = Vec2(sprite->size) * (kSpriteHeight / float(sprite->size.y));
  const Vec2 corner(kSpriteMargin, (kCapitalHeight - size.y) / 2);
  return {.glyph = {sprite, {corner, corner + size}, true}, .letter = letter, .advance = size.x + 2 * kSpriteMargin};
}

}  // namespace

bool RunsRightToLeft(std::span<const Letter> paragraph) {
  for (const Letter& letter : paragraph) {
    if (IsArabic(letter.code)) return true;
    if (IsLeftToRightLetter(letter.code)) return false;
  }
  return false;
}

std::vector<ShapedGlyph> ShapeLine(std::span<const Letter> letters, bool isRightToLeft) {
  if (letters.empty()) return {};
  std::vector<uint32_t> codes;
  for (const Letter& letter : letters) codes.push_back(letter.code);
  const std::vector<Font*> fonts = Fonts::Installed().Choose(letters);

  const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), raqm_destroy);
  raqm_set_text(shaper.get(), codes.data(), codes.size());
  raqm_set_par_direction(shaper.get(), isRightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
  raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING);
  // The range counts code points, so i is the letter's index, and neighbours may differ in font.
  for (size_t i = 0; i < fonts.size(); ++i) raqm_set_freetype_face_range(shaper.get(), fonts[i]->Face(), i, 1);
  if (!raqm_layout(shaper.get())) return {};

  size_t count = 0;
  const raqm_glyph_t* glyphs = raqm_get_glyphs(shaper.get(), &count);
  std::vector<ShapedGlyph> shaped;
  for (const raqm_glyph_t& each : std::span(glyphs, count)) {
    if (const TexturePtr& sprite = letters[each.cluster].sprite) {
      shaped.push_back(SpriteGlyph(sprite, each.cluster));
      continue;
    }
    // The faces were all set from this list, so the search finds one.
    Font& font = **std::ranges::find(fonts, each.ftface, &Font::Face);
    shaped.push_back({.glyph = font.GlyphAt(each.index),
                      .letter = each.cluster,
                      .offset = {font.ToEms(float(each.x_offset)), font.ToEms(float(each.y_offset))},
                      .advance = font.ToEms(float(each.x_advance))});
  }
  return shaped;
}

}  // namespace quillory
