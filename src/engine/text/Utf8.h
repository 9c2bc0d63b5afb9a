#pragma once

#include <string>
#include <string_view>

namespace quillory {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Each byte that is no part of a valid character becomes a replacement character.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace quillory
