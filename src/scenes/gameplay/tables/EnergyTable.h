#pragma once

#include <array>

#include "prison/energy/EnergyManager.h"

namespace quillory {

/// Swings on a full bar, by upgrade. A new game begins with the first.
inline constexpr std::array<EnergyLevels, 8> kEnergyLevels{{{50}, {65}, {80}, {100}, {125}, {150}, {175}, {200}}};

}  // namespace quillory
