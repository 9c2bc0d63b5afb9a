/*
 * Multiplies its disabled or pressed tint into the placement, disabled winning over pressed, and
 * raises onClick only while interactable.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Placement.h"

namespace quillory {

void Button::Affect(Placement& placement) const {
  if (!interactable) {
    placement.tint = placement.tint * disabledTint;
  } else if (isPressed) {
    placement.tint = placement.tint * pressedTint;
  }
}

void Button::OnClick(const Pointer&) {
  if (interactable) onClick.Raise();
}

}  // namespace quillory
