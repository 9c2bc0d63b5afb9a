/*
 * Parses marked-up text and checks the resulting letters: their characters, colours and
 * strike-through. Malformed tags have to come out as the characters they were typed with, and
 * invalid UTF-8 as replacement characters, so nothing is dropped silently.
 */
#include <gtest/gtest.h>

#include "engine/text/Markup.h"

namespace quillory {
namespace {

std::u32string Shown(std::string_view text, const TextStyle& style = {}) {
  std::u32string codes;
  for (const Letter& letter : ParseMarkup(text, style)) codes += letter.code;
  return codes;
}

TEST(MarkupTest, TagsNestAndOneLeftOpenHoldsToTheEnd) {
  const auto letters = ParseMarkup("a<color=#FF000080>b<s><color=#00ff00>c</color></s>d</color>e<color=red>f", {});
  ASSERT_EQ(letters.size(), 6U);
  const Color faintRed = Color::Hex(0xFF0000, 128 / 255.f);
  // Covers a to e. The inner </color> returns d to the outer red rather than to no colour, and the
  // alpha 80 is hexadecimal for 128 of 255.
  const std::optional<Color> colors[] = {{}, faintRed, Color::Hex(0x00FF00), faintRed, {}};
  for (size_t i = 0; i < std::size(colors); ++i) {
    EXPECT_EQ(letters[i].color, colors[i]) << i;
    EXPECT_EQ(letters[i].isStruck, i == 2) << i;
  }
  EXPECT_TRUE(letters[5].color);
}

TEST(MarkupTest, WhatIsNoSoundTagStaysPlainText) {
  for (const std::string_view text :
       {"1 < 2 > 0", "<", "<>", "<color=re", "<color=>", "<color=#12345>", "<color=#12345G>", "<color=plaid>",
        "</color>", "</s>", "<sprite=0>", "<sprite=-1>", "<blink>"}) {
    // Widens byte by byte, which equals decoding only because these texts are plain ASCII. The
    // sprite tags count as text since the style has no sprites.
    EXPECT_EQ(Shown(text), std::u32string(text.begin(), text.end())) << text;
  }
  EXPECT_EQ(Shown("<<s>a"), U"<a");
  EXPECT_EQ(Shown("<s>a</s>", {.isLiteral = true}), U"<s>a</s>");
}

TEST(MarkupTest, InvalidBytesBecomeReplacementCharacters) {
  const std::pair<std::string_view, std::u32string> cases[] = {
      {"é’😀", U"é’😀"},
      {"a\xFFz", U"a\uFFFDz"},
      {"\xE2\x80", U"\uFFFD\uFFFD"},                      // Cut short.
      {"\xC0\xBC", U"\uFFFD\uFFFD"},                      // Overlong.
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},            // A surrogate.
      {"\xF7\xBF\xBF\xBF", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // Past the last character.
  };
  // Each byte of a broken sequence becomes a replacement character of its own, so three bad bytes
  // give three.
  for (const auto& [text, shown] : cases) EXPECT_EQ(Shown(text), shown);
}

}  // namespace
}  // namespace quillory
