#pragma once

#include <string_view>

namespace quillory {

/// What an inmate sells. The names are part of preference keys and report names.
enum class PrisonerUpgradeType { Tool, RefillEnergy, MaxEnergy, BackpackCapacity, Agility };

constexpr std::string_view NameOf(PrisonerUpgradeType value) {
  constexpr std::string_view kNames[] = {"Tool", "RefillEnergy", "MaxEnergy", "BackpackCapacity", "Agility"};
  return kNames[static_cast<int>(value)];
}

}  // namespace quillory
