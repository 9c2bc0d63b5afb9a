#pragma once

#include <string>

#include "core/state/RewardedAdType.h"
#include "engine/scene/Component.h"

namespace quillory {

/// Where every rewarded ad pays out. An ad's reward callback only raises a flag; the grant runs in the next frame.
class Data_Orl : public Component {
 public:
  /// The reward of the pending request. A caller that does not set it gets the one set last.
  static inline AppWide<RewardedAdType> RewardAdType{RewardedAdType::Currency};
  static inline AppWide<bool> GiveReward{false};
  static constexpr int currencyRewardAmount = 50;  ///< Tissues a grant.
  static constexpr int cashRewardAmount = 10;
  // Where the request came from, for the reports: a pickup in the cell block, or the top bar.
  static inline AppWide<bool> cash3D{false};
  static inline AppWide<bool> currency3D{false};
  static inline AppWide<bool> currencyTopBarBtn{false};
  static inline AppWide<std::string> currencySource;
  static inline AppWide<std::string> cashSource;
  static inline AppWide<std::string> eventStr;

  /// From an ad's reward callback: only sets GiveReward.
  static void RewardedAdWatched() { GiveReward = true; }
  static void GiveRewardNow();
  /// The name of RewardAdType, or "NULL" for a value outside the four.
  static std::string GetRewardedAdTypeEvent();

 private:
  void OnStart() override { GiveReward = false; }
  void OnFrame() override;
};

}  // namespace quillory
