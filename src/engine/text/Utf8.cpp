/*
 * Decodes UTF-8 by taking one character at a time off the front. A faulty sequence costs just one
 * byte, so decoding tries again at the next.
 */
#include "engine/text/Utf8.h"

#include <bit>
#include <cstdint>

namespace quillory {
namespace {

struct Decoded {
  char32_t code = kReplacementCharacter;
  size_t length = 1;
};

Decoded DecodeFirst(std::string_view text) {
  const auto lead = static_cast<uint8_t>(text[0]);
  // The leading ones give the length: none for ASCII, three for 0xE2, and a single one for a
  // continuation byte, which cannot start a character.
  const auto length = static_cast<size_t>(std::countl_one(lead));
  if (length == 0) return {lead};
  if (length == 1 || length > 4 || length > text.size()) return {};

  char32_t code = lead & (0x7F >> length);
  for (const char next : text.substr(1, length - 1)) {
    if ((next & 0xC0) != 0x80) return {};
    code = code << 6 | (next & 0x3F);
  }
  constexpr char32_t kLowestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
  // Refuses longer forms than needed, such as C0 80 for 0.
  if (code < kLowestOfLength[length] || code > 0x10FFFF || isSurrogate) return {};
  return {code, length};
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string codes;
  while (!text.empty()) {
    const Decoded first = DecodeFirst(text);
    codes += first.code;
    text.remove_prefix(first.length);
  }
  return codes;
}

}  // namespace quillory
