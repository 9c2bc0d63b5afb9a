#pragma once

#include "core/interaction/TapInteractable.h"

namespace quillory {

/// The pile, from which the player takes one handful at a time.
class DirtInteractable : public TapInteractable {
 public:
  std::string strHandsFull = "Hands are <color=red>FULL</color>";

 private:
  bool IsAvailable() const override;
  void OnInteracted() override;
};

}  // namespace quillory
