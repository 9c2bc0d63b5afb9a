#pragma once

namespace quillory {

/// What a rewarded ad pays. Stored and reported by its number and its name.
enum class RewardedAdType { Currency = 0, RefillEnergy = 1, KeepProgress = 2, Cash = 3 };

}  // namespace quillory
