#pragma once

#include <string_view>

namespace quillory {

/// The patrol guard's next visit: he buys the sale table on a normal round, and inspects the cell on a short one.
enum class GuardState { NormalRound, ShortRound };

constexpr std::string_view NameOf(GuardState value) {
  return value == GuardState::NormalRound ? "NormalRound" : "ShortRound";
}

}  // namespace quillory
