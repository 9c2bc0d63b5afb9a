#pragma once

#include "services/rewards/Data_Orl.h"
#include "services/rewards/RewardedInteractable.h"

namespace quillory {

/// A pile of tissue rolls for an ad.
class RewardedCurrencyInteractable : public RewardedInteractable {
 public:
  RewardedCurrencyInteractable()
      : RewardedInteractable(RewardedAdType::Currency, "Interact to earn FREE Tissue Rolls.") {}

 private:
  void MarkSource() const override { Data_Orl::currency3D = true; }
};

}  // namespace quillory
