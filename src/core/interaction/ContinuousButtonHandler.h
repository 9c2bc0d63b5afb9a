#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace quillory {

/// Tells whoever polls it that the button beside it is being held.
class ContinuousButtonHandler : public Component, public PointerListener {
 public:
  bool isOn = false;  ///< Only a press that begins while it is on counts.
  bool isPointerDown = false;
  /// What the hold is for, when it moves furniture or fills a rack.
  bool isPickForPlacement = false;
  bool isPlaceInRack = false;

  void ResetIt() { isPointerDown = false; }

 private:
  void OnDisable() override { ResetIt(); }
  void OnPointerDown(const Pointer&) override { isPointerDown = isPointerDown || isOn; }
  void OnPointerUp(const Pointer&) override { ResetIt(); }
  void OnPointerExit(const Pointer&) override { ResetIt(); }
};

}  // namespace quillory
