#pragma once

#include <string>

#include "core/interaction/TapInteractable.h"

namespace quillory {

/// The incliner: for some energy it starts the gym game, which has no stake.
class GymInteractable : public TapInteractable {
 public:
  GymInteractable() {
    hintStr = "Interact with Incliner to Train and Increase Max Energy";
    hintHidesItself = true;
  }

  std::string lowEnergyStr = "Need minimum 10 energy to Train";
  int energyNeeded = 10;

 private:
  bool IsAvailable() const override;
  void OnInteracted() override;
};

}  // namespace quillory
