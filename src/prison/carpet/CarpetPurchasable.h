#pragma once

#include "engine/app/AppWide.h"

namespace quillory {

/// One level of the cell's carpet.
struct CarpetInfo {
  float animSpeed = 1;   ///< The factor on the speed at which it rolls.
  float invokeTime = 0;  ///< Seconds for which it ignores taps once it has begun to roll.
};

struct CarpetPurchasable {
  /// The level that lies in the cell.
  static inline AppWide<CarpetInfo> currentCarpetInfo;
};

}  // namespace quillory
