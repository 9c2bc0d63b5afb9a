#pragma once

#include "core/interaction/TapInteractable.h"

namespace quillory {

/// Swallows the handful that the player carries, once.
class ToiletInteractable : public TapInteractable {
 private:
  bool IsAvailable() const override;
  void OnInteracted() override;
  void OnLookAway() override;
};

}  // namespace quillory
