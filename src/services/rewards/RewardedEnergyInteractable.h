#pragma once

#include "services/rewards/RewardedInteractable.h"

namespace quillory {

/// A full energy bar for an ad.
class RewardedEnergyInteractable : public RewardedInteractable {
 public:
  RewardedEnergyInteractable() : RewardedInteractable(RewardedAdType::RefillEnergy, "Interact to earn FREE ENERGY.") {}
};

}  // namespace quillory
