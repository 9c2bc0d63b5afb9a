/*
 * Keeps a value within a range and shows it as a fraction of that range in the anchors of the fill
 * and the handle. A drag becomes a fraction of the track and goes through SetValue, so it is
 * clamped and announced like a value set by code.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Placement.h"

namespace quillory {

void Slider::SetParts(Ref<UiRect> newFill, Ref<UiRect> newHandle) {
  fill = std::move(newFill);
  handle = std::move(newHandle);
  MoveParts();
}

void Slider::SetRange(float newMin, float newMax) {
  min = newMin;
  max = std::max(newMin, newMax);
  // Setting the old value again clamps it to the new range and moves the parts even if it stays
  // the same.
  SetValue(value);
}

void Slider::SetValue(float newValue) {
  const float before = value;
  SetValueWithoutNotify(newValue);
  if (value != before) onValueChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
  value = std::clamp(wholeNumbers ? Round(newValue) : newValue, min, max);
  MoveParts();
}

void Slider::OnDrag(const Pointer& pointer) {
  // The handle's anchors are fractions of its parent, so the finger is measured there too. At 50
  // on a track 200 wide, a range of 0 to 10 gives 2.5.
  const Placement track = Placement::Of(handle ? *handle->object.Parent() : object);
  const std::optional<Vec2> point = track.FromScreen(pointer.position);
  if (!point || !interactable) return;
  const float fraction = InverseLerp(0, track.size.x, point->x);
  SetValue(std::lerp(min, max, fraction));
}

void Slider::MoveParts() {
  const float fraction = InverseLerp(min, max, value);
  if (fill) fill->anchorMax.x = fraction;
  if (handle) handle->anchorMin.x = handle->anchorMax.x = fraction;
}

}  // namespace quillory
