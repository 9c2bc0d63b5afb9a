#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace quillory {

class Slider;
class ToggleSwitchGroupManager;

/// Makes the slider on its object an on/off switch that flips when it is clicked.
class ToggleSwitch : public Component, public PointerListener {
 public:
  bool CurrentValue = false;
  bool useToggleOff = true;        ///< While false, only ChangeHandleState turns it off.
  float animationDuration = 0.5f;  ///< Unscaled seconds, so that the handle slides while the game is paused.
  Curve slideEase = Curve::EaseInOut();
  Event<> onToggleOn;
  Event<> onToggleOff;

  void Toggle();
  /// Raises an event only when the state changes.
  void SetStateAndStartAnimation(bool state);
  /// Shows a state without events: the handle slides there from the far end.
  void ChangeHandleState(bool state);

  void SetupForManager(ToggleSwitchGroupManager& manager);
  void ToggleByGroupManager(bool value) { SetStateAndStartAnimation(value); }

 private:
  void OnClick(const Pointer&) override { Toggle(); }
  void OnDisable() override { ComeToRest(); }

  Slider& Track() const;
  float RestingValue() const { return CurrentValue ? 1 : 0; }
  void SlideFrom(float startValue);
  Routine Slide(float startValue, float endValue);
  void ComeToRest();

  Ref<ToggleSwitchGroupManager> group;
  RoutineSlot slide;
};

}  // namespace quillory
