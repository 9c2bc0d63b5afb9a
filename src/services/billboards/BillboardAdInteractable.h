#pragma once

#include "engine/input/PressListener.h"
#include "engine/scene/Component.h"

namespace quillory {

class BillboardPlacement;

/// Turns a tap on a billboard into the advertising service's interaction. A drag that looks round past it does not
/// count, nor does a tap through the interface or during a tutorial step.
class BillboardAdInteractable : public Component, public PressListener {
 public:
  Link<BillboardPlacement> Placement;
  float maxMovementForMouseInput = 5;  ///< Pixels; much more, and a look drag across the billboard opens it.
  Vec2 mouseDownPosition;
  float distance = 0;  ///< Pixels the last press moved.

  void TriggerCustomInteraction();

 private:
  void OnPressStart() override;
  void OnPressEnd() override;
};

}  // namespace quillory
