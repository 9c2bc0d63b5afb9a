/*
 * Flips a stored state at once and lets the slider catch up over several frames. In a group, a
 * click goes to the manager first, which calls back with the state for each switch.
 */
#include "core/widgets/ToggleSwitch.h"

#include "core/widgets/ToggleSwitchGroupManager.h"
#include "engine/ui/Slider.h"

namespace quillory {

void ToggleSwitch::Toggle() {
  if (group) return group->ToggleGroup(*this);
  SetStateAndStartAnimation(!CurrentValue);
}

void ToggleSwitch::SetStateAndStartAnimation(bool state) {
  if (!state && !useToggleOff) return;
  // The state is stored before the event is raised, so handlers already read the new value.
  if (std::exchange(CurrentValue, state) != state) (state ? onToggleOn : onToggleOff).Raise();
  // Starts where the handle is now, so a click in mid-slide causes no jump.
  SlideFrom(Track().Value());
}

void ToggleSwitch::ChangeHandleState(bool state) {
  CurrentValue = state;
  // For on, this slides from 0 to 1, even if the switch was on already.
  SlideFrom(1 - RestingValue());
}

void ToggleSwitch::SetupForManager(ToggleSwitchGroupManager& manager) { group = manager; }

Slider& ToggleSwitch::Track() const { return object.Get<Slider>(); }

void ToggleSwitch::SlideFrom(float startValue) {
  // A hidden switch cannot slide, yet it must show its state when it appears.
  if (!IsRunning()) return ComeToRest();
  slide.Restart(*this, Slide(startValue, RestingValue()));
}

Routine ToggleSwitch::Slide(float startValue, float endValue) {
  for (float time = 0; time < animationDuration; time += Time::UnscaledDelta()) {
    Track().SetValue(Lerp(startValue, endValue, slideEase.At(time / animationDuration)));
    co_await NextFrame();
  }
  Track().SetValue(endValue);
}

void ToggleSwitch::ComeToRest() {
  // A slide left running would overwrite the resting value.
  slide.Stop();
  Track().SetValue(RestingValue());
}

}  // namespace quillory
