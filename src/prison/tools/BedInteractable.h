#pragma once

#include "core/interaction/TapInteractable.h"

namespace quillory {

/// Where the player takes and hides his tool, once he has found it. At night it also offers sleep.
class BedInteractable : public TapInteractable {
 public:
  BedInteractable() { hintStr = "Take / Hide Tool"; }

 private:
  bool IsAvailable() const override;
  void OnInteracted() override;
  void OnLookAt() override;
  void OnLookAway() override;
};

}  // namespace quillory
