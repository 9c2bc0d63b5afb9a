#pragma once

namespace quillory {

/// What a rewarded ad pays. Stored and reported by its number and its name.
enum class RewardedAdType { Currency = 0, RefillEnergy = 1, KeepProgress = 2, Cash = 3 };

/// Its name in reports; "NULL" for a value outside the four.
inline const char* RewardedAdTypeName(RewardedAdType type) {
  switch (type) {
    case RewardedAdType::Currency:
      return "Currency";
    case RewardedAdType::RefillEnergy:
      return "RefillEnergy";
    case RewardedAdType::KeepProgress:
      return "KeepProgress";
    case RewardedAdType::Cash:
      return "Cash";
  }
  return "NULL";
}

}  // namespace quillory
