#pragma once

#include "core/state/RewardedAdType.h"
#include "engine/scene/Component.h"

namespace quillory {

/// Shows the banner whenever its object is shown.
class BannerCaller : public Component {
  void OnEnable() override;
};

/// Shows an interstitial whenever its object is shown.
class InterstitialCaller : public Component {
  void OnEnable() override;
};

/// Behind a button on a panel: a rewarded ad that pays `rewardedAdType`, or a toast when there is none.
class RewardedCaller : public Component {
 public:
  RewardedAdType rewardedAdType = RewardedAdType::Currency;

  void ShowRewardedAd() const;
};

}  // namespace quillory
