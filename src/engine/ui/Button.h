#pragma once

#include "engine/math/Color.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UiElement.h"

namespace quillory {

/// Its whole rectangle is pressable. Its tints apply to everything on and below its object.
class Button : public UiElement, public PointerListener {
 public:
  Event<> onClick;
  /// While false it does not click, but still catches touches, which other listeners on its object hear.
  bool interactable = true;
  Color pressedTint{0.8f, 0.8f, 0.8f, 1};
  Color disabledTint{0.6f, 0.6f, 0.6f, 0.75f};

  bool IsPressed() const { return isPressed; }

  void Affect(Placement& placement) const override;
  bool CatchesTouches() const override { return true; }

 private:
  void OnPointerDown(const Pointer&) override { isPressed = true; }
  void OnPointerUp(const Pointer&) override { isPressed = false; }
  void OnPointerExit(const Pointer&) override { isPressed = false; }
  void OnClick(const Pointer&) override;

  bool isPressed = false;
};

}  // namespace quillory
