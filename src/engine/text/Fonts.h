#pragma once

#include <filesystem>
#include <span>
#include <vector>

#include "engine/text/Font.h"
#include "engine/text/Markup.h"

namespace quillory {

/// The height of the main font's capitals, in ems. Lines are centred on them and not on the font's own metrics.
inline constexpr float kCapitalHeight = 0.66f;

/// The game's font, and those that stand behind it for the characters it lacks.
class Fonts {
 public:
  /// Throws one line that names the package to install when a font is missing.
  explicit Fonts(const std::filesystem::path& folder);

  /// Those of the system, read at the first call.
  static Fonts& Installed();

  /// The font for each of `letters`.
  std::vector<Font*> Choose(std::span<const Letter> letters);

 private:
  Font& FirstWith(char32_t code);

  Font main;
  Font sans;
  Font arabic;
  Font symbols;
  Font moreSymbols;
  Font emoji;
};

bool IsArabic(char32_t code);

}  // namespace quillory
