#pragma once

#include "services/rewards/Data_Orl.h"
#include "services/rewards/RewardedInteractable.h"

namespace quillory {

/// A stack of cash for an ad.
class RewardedCashInteractable : public RewardedInteractable {
 public:
  RewardedCashInteractable() : RewardedInteractable(RewardedAdType::Cash, "Interact to earn FREE CASH.") {}

 private:
  void MarkSource() const override { Data_Orl::cash3D = true; }
};

}  // namespace quillory
