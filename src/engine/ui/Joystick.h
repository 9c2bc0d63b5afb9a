#pragma once

#include <optional>

#include "engine/ui/Pointer.h"
#include "engine/ui/UiElement.h"

namespace quillory {

/// A stick in the middle of its rectangle, all of which is pressable. It writes the two movement axes of Input.
class Joystick : public UiElement, public DragListener {
 public:
  /// False while input is frozen or text is typed, and while there are joysticks but none shows.
  static bool AllowsKeys();

  Joystick();

  /// A centred child. It also shows the push of the keys.
  Ref<UiRect> knob;
  float radius = 70;  ///< Canvas units from the middle to a full push.

  bool IsPressed() const { return finger.has_value(); }
  /// As if the finger were lifted.
  void Release();

  bool CatchesTouches() const override { return true; }

 private:
  void OnFrame() override;
  void OnDisable() override;
  bool TakesDrag(const Pointer&) const override { return !finger; }
  void OnDragBegin(const Pointer& pointer) override { finger = pointer.finger; }
  void OnDrag(const Pointer& pointer) override;
  void OnDragEnd(const Pointer& pointer) override;

  std::optional<int> finger;
};

}  // namespace quillory
