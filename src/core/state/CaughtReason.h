/*
 * Pairs each arrest reason with its text by position.
 */
#pragma once

#include <string_view>

namespace quillory {

/// Why the player was arrested.
enum class CaughtReason { None, CarpetOpen, DirtPresent, ToolInHand, NotInCell };

constexpr std::string_view NameOf(CaughtReason value) {
  // Keep the enum's order: DirtPresent is 2 and picks kNames[2].
  constexpr std::string_view kNames[] = {"None", "CarpetOpen", "DirtPresent", "ToolInHand", "NotInCell"};
  return kNames[static_cast<int>(value)];
}

}  // namespace quillory
