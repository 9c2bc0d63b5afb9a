/*
 * Sorts queued events into frames so that game code misses none of the steps of a tap or of
 * typing. BeginFrame ages the touches, clears what lasts one frame and offers each event to Take;
 * those refused are queued again, in order, for the next frame. EaseAxes then moves the eased axes
 * towards their raw values.
 */
#include "engine/input/InputState.h"

#include "engine/time/Time.h"

namespace quillory {
namespace {

constexpr float kAxisSpeed = 10;  ///< Full deflections a second; much less and the player swerves after each turn.

// Once a key event has to wait, later keys and text wait behind it, so that typing keeps its
// order.
bool IsTypingHeldBack(std::span<const InputEvent> forNextFrame) {
  return std::ranges::any_of(forNextFrame,
                             [](const InputEvent& event) { return std::holds_alternative<KeyEvent>(event); });
}

}  // namespace

void InputState::ReleaseAll() {
  queue.clear();
  heldKeys.clear();
  cancelsTouches = true;
}

void InputState::BeginFrame() {
  AgeTouches();
  pressedKeys.clear();
  typedText.clear();
  // The exchange leaves the queue empty, so refused events can be added during the loop, and Take
  // sees there just those already put off.
  for (InputEvent& event : std::exchange(queue, {})) {
    if (!std::visit([this](const auto& kind) { return Take(kind); }, event)) queue.push_back(std::move(event));
  }
}

void InputState::EaseAxes() {
  for (auto& [name, axis] : axes) {
    const float raw = Input::RawAxis(name);
    // A reversal starts from the middle: going from 1 to -1 takes 0.1 seconds instead of 0.2.
    if (raw * axis.eased < 0) axis.eased = 0;
    axis.eased = MoveTowards(axis.eased, raw, kAxisSpeed * Time::UnscaledDelta());
  }
}

InputState::Axis& InputState::AxisNamed(std::string_view name) {
  const auto found = axes.find(name);
  return found != axes.end() ? found->second : axes[std::string(name)];
}

void InputState::AgeTouches() {
  std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
  for (Touch& touch : touches) {
    touch.phase = cancelsTouches ? TouchPhase::Ended : TouchPhase::Stationary;
    touch.isCancelled = cancelsTouches;
    touch.delta = {};
  }
  cancelsTouches = false;
}

bool InputState::Take(const FingerEvent& event) {
  const auto touch = std::ranges::find(touches, event.finger, &Touch::finger);
  if (touch == touches.end()) {
    if (event.action == FingerEvent::Action::Down)
      touches.push_back({.finger = event.finger, .position = event.position});
  } else {
    // A quick tap's Up waits a frame, so that Began is seen; a new Down waits until the ended
    // touch has been erased.
    if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) return false;
    touch->delta += event.position - std::exchange(touch->position, event.position);
    touch->phase = event.action == FingerEvent::Action::Up ? TouchPhase::Ended : TouchPhase::Moved;
  }
  pointerPosition = event.position;
  return true;
}

bool InputState::Take(const KeyEvent& event) {
  // A frame holds at most one erasure, and then its text.
  const bool erases = event.isDown && event.key == Key::Backspace;
  // Text "a", Backspace, text "b" in one queue: the first frame takes "a", and the next erases and
  // then adds "b".
  if (IsTypingHeldBack(queue) || (erases && (!typedText.empty() || pressedKeys.contains(event.key)))) return false;
  if (event.isDown) {
    heldKeys.insert(event.key);
    pressedKeys.insert(event.key);
  } else {
    heldKeys.erase(event.key);
  }
  return true;
}

bool InputState::Take(const TextEvent& event) {
  if (IsTypingHeldBack(queue)) return false;
  typedText += event.text;
  return true;
}

}  // namespace quillory
