#pragma once

#include <string_view>

namespace quillory {

/// The things in the cell that can be restyled. Their names are preference keys.
enum class SkinType { Commode, Carpet };

constexpr std::string_view NameOf(SkinType value) {
  constexpr std::string_view kNames[] = {"Commode", "Carpet"};
  return kNames[static_cast<int>(value)];
}

}  // namespace quillory
