#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/text/TextStyle.h"

namespace quillory {

/// A character with what the tags around it say.
struct Letter {
  char32_t code = 0;
  std::optional<Color> color;
  bool isStruck = false;
  TexturePtr sprite;  ///< Shown in the character's place.
};

/// Reads `<color=NAME>`, `<color=#RRGGBB>`, `<color=#RRGGBBAA>`, `<s>` and `<sprite=N>`. A tag that is never closed
/// holds to the end of the text; whatever is not a sound tag stays as plain text.
std::vector<Letter> ParseMarkup(std::string_view text, const TextStyle& style);

}  // namespace quillory
