/*
 * Chooses a font for each letter by trying a fixed chain of fonts in order. Letters that attach to
 * the one before them take over its font, and those that ask for emoji try the emoji font first.
 */
#include "engine/text/Fonts.h"

namespace quillory {
namespace {

constexpr std::string_view kNoto = "fonts-noto-core";
constexpr char32_t kJoiner = 0x200D;
constexpr char32_t kShowAsEmoji = 0xFE0F;
constexpr char32_t kFirstPictograph = 0x1F000;

/// Accents, joiners and selectors only work in the font of the letter before them.
bool Attaches(char32_t code) {
  return (code >= 0x300 && code <= 0x36F) || code == 0x200C || code == kJoiner || code == 0x20E3 ||
         (code >= 0xFE00 && code <= kShowAsEmoji);
}

}  // namespace

Fonts::Fonts(const std::filesystem::path& folder)
    : main(folder / "opentype/league-spartan/LeagueSpartan-Bold.otf", "fonts-league-spartan"),
      sans(folder / "truetype/noto/NotoSans-Bold.ttf", kNoto, 0.92f),
      arabic(folder / "truetype/noto/NotoSansArabic-Bold.ttf", kNoto, 0.92f),
      symbols(folder / "truetype/noto/NotoSansSymbols-Bold.ttf", kNoto),
      moreSymbols(folder / "truetype/noto/NotoSansSymbols2-Regular.ttf", kNoto),
      emoji(folder / "truetype/noto/NotoColorEmoji.ttf", "fonts-noto-color-emoji", 0.85f) {}

Fonts& Fonts::Installed() {
  // Built once. If a font is missing the constructor throws, and the next call tries again.
  static Fonts fonts("/usr/share/fonts");
  return fonts;
}

// Gives exactly one font for each letter, in the same order. For a heart followed by kShowAsEmoji,
// the heart looks ahead and takes the emoji font if that has it, and the selector then copies that
// choice.
std::vector<Font*> Fonts::Choose(std::span<const Letter> letters) {
  std::vector<Font*> fonts;
  for (size_t i = 0; i < letters.size(); ++i) {
    const char32_t code = letters[i].code;
    const bool asksForEmoji =
        code >= kFirstPictograph || (i + 1 < letters.size() && letters[i + 1].code == kShowAsEmoji);
    if (i > 0 && Attaches(code)) {
      fonts.push_back(fonts.back());
    } else {
      fonts.push_back(asksForEmoji && emoji.Has(code) ? &emoji : &FirstWith(code));
    }
  }
  return fonts;
}

// The order is the preference. A character that no font has still gets one, so callers need not
// check for null.
Font& Fonts::FirstWith(char32_t code) {
  for (Font* font : {&main, &sans, &arabic, &symbols, &moreSymbols, &emoji}) {
    if (font->Has(code)) return *font;
  }
  return sans;
}

bool IsArabic(char32_t code) {
  return (code >= 0x600 && code <= 0x6FF) || (code >= 0x750 && code <= 0x77F) || (code >= 0xFB50 && code <= 0xFDFF) ||
         (code >= 0xFE70 && code <= 0xFEFC);
}

}  // namespace quillory
