#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/UiElement.h"

namespace quillory {

/// A value picked from left to right. Its whole rectangle is pressable.
class Slider : public UiElement, public PointerListener, public DragListener {
 public:
  Event<float> onValueChanged;
  bool wholeNumbers = false;
  /// While false fingers do not move it; it looks the same, and other listeners on its object hear clicks.
  bool interactable = true;

  /// The slider moves the right anchor of `newFill` and both of `newHandle` across their parents. Either may be null.
  void SetParts(Ref<UiRect> newFill, Ref<UiRect> newHandle);
  /// A value outside the range is moved into it, as by SetValue.
  void SetRange(float newMin, float newMax);
  float Min() const { return min; }
  float Max() const { return max; }

  float Value() const { return value; }
  /// Raises the event when the value changes.
  void SetValue(float newValue);
  void SetValueWithoutNotify(float newValue);

  bool CatchesTouches() const override { return true; }

 private:
  bool TakesDrag(const Pointer&) const override { return interactable; }
  void OnDrag(const Pointer& pointer) override;
  void MoveParts();

  Ref<UiRect> fill;
  Ref<UiRect> handle;
  float min = 0;
  float max = 1;
  float value = 0;
};

}  // namespace quillory
