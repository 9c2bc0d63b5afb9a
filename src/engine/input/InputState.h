#pragma once

#include <map>
#include <set>
#include <vector>

#include "engine/app/AppWide.h"
#include "engine/input/InputEvent.h"

namespace quillory {

/// Turns the events that come between frames into each frame's touches, keys and axes. Game code reads them through
/// Input.h.
class InputState {
 public:
  struct Axis {
    float joystick = 0;
    float eased = 0;
  };

  static InputState& Current() { return Service<InputState>(); }

  void Post(InputEvent event) { queue.push_back(std::move(event)); }
  /// Lets go of every key and cancels every touch, for when the game will not hear of their ends.
  void ReleaseAll();

  void BeginFrame();
  /// After the joystick has had its say.
  void EaseAxes();
  Axis& AxisNamed(std::string_view name);

  std::vector<Touch> touches;
  Vec2 pointerPosition;
  std::set<Key> heldKeys;
  std::set<Key> pressedKeys;
  std::string typedText;

 private:
  void AgeTouches();
  /// False when the event must wait for the next frame.
  bool Take(const FingerEvent& event);
  bool Take(const KeyEvent& event);
  bool Take(const TextEvent& event);

  std::vector<InputEvent> queue;
  std::map<std::string, Axis, std::less<>> axes{{std::string(Input::kHorizontalAxis), {}},
                                                {std::string(Input::kVerticalAxis), {}}};
  bool cancelsTouches = false;
};

}  // namespace quillory
