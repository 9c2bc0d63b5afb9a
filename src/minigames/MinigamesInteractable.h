#pragma once

#include "core/interaction/TapInteractable.h"

namespace quillory {

/// On every inmate, switched on while he sits at lunch: a tap opens the choice of games.
class MinigamesInteractable : public TapInteractable {
 public:
  MinigamesInteractable() {
    hintStr = "Interact with Prisoners to play Minigames";
    hintHidesItself = true;
  }

 private:
  bool IsAvailable() const override;
  void OnInteracted() override;
};

}  // namespace quillory
