#pragma once

#include <array>

#include "prison/climbing/AgilityUpgrade.h"

namespace quillory {

/// Level, walking speed, climbing speed, and the figure on the stats board.
inline constexpr std::array<AgilityUpgrade, 7> kAgilityLevels{{
    {0, 0.30f, 3.5f, 10},
    {1, 0.32f, 4.2f, 25},
    {2, 0.34f, 4.9f, 40},
    {3, 0.36f, 5.6f, 55},
    {4, 0.38f, 6.4f, 70},
    {5, 0.40f, 7.2f, 85},
    {6, 0.43f, 8.0f, 100},
}};

}  // namespace quillory
