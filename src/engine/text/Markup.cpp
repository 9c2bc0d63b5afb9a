/*
 * Turns marked-up text into a flat list of letters that carry their own colour, strike and sprite.
 * The parser cuts the text before each opening bracket, so a piece holds at most one tag, at its
 * start. A tag that is understood changes the open colours or strikes, or adds a sprite; any other
 * is added as plain letters.
 */
#include "engine/text/Markup.h"

#include <charconv>
#include <utility>

#include "engine/text/Utf8.h"

namespace quillory {
namespace {

/// Stands for a sprite. It has no direction of its own, so it goes along with the text around it.
constexpr char32_t kObjectCharacter = 0xFFFC;

constexpr std::pair<std::string_view, Color> kNamedColors[] = {
    {"red", Color::Hex(0xFF5A52)},
    {"orange", Color::Hex(0xFF9F38)},
    {"yellow", Color::Hex(0xFFD940)},
    {"green", Color::Hex(0x6BE35B)},
    {"blue", Color::Hex(0x58B7FF)},
    {"purple", Color::Hex(0xC48BFF)},
    {"white", kWhite},
    {"black", Color::Hex(0x1C1E2B)},
};

// The digits must be used up to the end, so "12x" and an empty string give nothing.
std::optional<uint32_t> ReadNumber(std::string_view digits, int base) {
  uint32_t number = 0;
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, number, base);
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

std::optional<Color> ReadColor(std::string_view value) {
  for (const auto& [name, color] : kNamedColors) {
    if (name == value) return color;
  }
  if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;
  const auto hex = ReadNumber(value.substr(1), 16);
  if (!hex) return std::nullopt;
  // With eight digits the last two are the alpha: #FF000080 gives FF0000 at 128/255.
  return value.size() == 7 ? Color::Hex(*hex) : Color::Hex(*hex >> 8, float(*hex & 255) / 255);
}

// Good for one text, as Parse moves the letters out and leaves open tags standing.
class Parser {
 public:
  explicit Parser(const TextStyle& textStyle) : style(textStyle) {}

  std::vector<Letter> Parse(std::string_view text) {
    while (!text.empty()) {
      // The search skips the first character, or a piece that starts with a bracket would be empty
      // and the loop would not end. "a<s>b</s>" is cut into "a", "<s>b" and "</s>".
      const size_t next = std::min(text.find('<', 1), text.size());
      std::string_view piece = text.substr(0, next);
      const size_t tagEnd = piece.find('>');
      const bool mayBeTag = !style.isLiteral && piece[0] == '<' && tagEnd != std::string_view::npos;
      // The tag is cut off only if it was applied; "<b>hi" keeps all its five characters.
      if (mayBeTag && ApplyTag(piece.substr(1, tagEnd - 1))) piece.remove_prefix(tagEnd + 1);
      for (const char32_t code : DecodeUtf8(piece)) Add(code);
      text.remove_prefix(next);
    }
    return std::move(letters);
  }

 private:
  void Add(char32_t code, TexturePtr sprite = nullptr) {
    if (code == '\t') code = ' ';
    // Line feeds stay, as they separate paragraphs; other control characters are dropped.
    if (code < ' ' && code != '\n') return;
    letters.push_back({.code = code, .isStruck = strikes > 0, .sprite = std::move(sprite)});
    // The innermost open colour wins. Without one the letter's colour stays unset.
    if (!colors.empty()) letters.back().color = colors.back();
  }

  // False means that nothing was changed, which lets Parse keep the tag as text. A closing tag
  // with nothing open is refused as well.
  bool ApplyTag(std::string_view tag) {
    if (const size_t equals = tag.find('='); equals != std::string_view::npos) {
      const std::string_view name = tag.substr(0, equals);
      const std::string_view value = tag.substr(equals + 1);
      return (name == "color" && OpenColor(value)) || (name == "sprite" && AddSprite(value));
    }
    if (tag == "s") {
      // Counted, so that in "<s><s>a</s>b</s>" the b is still struck.
      ++strikes;
    } else if (tag == "/s" && strikes > 0) {
      --strikes;
    } else if (tag == "/color" && !colors.empty()) {
      colors.pop_back();
    } else {
      return false;
    }
    return true;
  }

  bool OpenColor(std::string_view value) {
    const auto color = ReadColor(value);
    if (color) colors.push_back(*color);
    return color.has_value();
  }

  bool AddSprite(std::string_view value) {
    const auto index = ReadNumber(value, 10);
    // Refuses an index past the end as well as an empty place in the list.
    if (!index || *index >= style.sprites.size() || !style.sprites[*index]) return false;
    Add(kObjectCharacter, style.sprites[*index].texture);
    return true;
  }

  const TextStyle& style;
  std::vector<Letter> letters;
  std::vector<Color> colors;
  int strikes = 0;
};

}  // namespace

std::vector<Letter> ParseMarkup(std::string_view text, const TextStyle& style) { return Parser(style).Parse(text); }

}  // namespace quillory
