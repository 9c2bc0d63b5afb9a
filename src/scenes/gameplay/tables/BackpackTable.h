#pragma once

#include <array>

namespace quillory {

/// Items that the backpack holds at each level.
inline constexpr std::array kBackpackCapacities{5, 8, 12, 16, 22, 30};

}  // namespace quillory
