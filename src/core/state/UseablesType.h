#pragma once

#include <string_view>

namespace quillory {

/// The consumables. Their names are part of preference keys.
enum class UseablesType { Dynamite, Glowstick, EnergyCan };

constexpr std::string_view NameOf(UseablesType value) {
  constexpr std::string_view kNames[] = {"Dynamite", "Glowstick", "EnergyCan"};
  return kNames[static_cast<int>(value)];
}

}  // namespace quillory
