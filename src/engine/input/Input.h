#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/math/Math.h"

namespace quillory {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int finger = 0;  ///< The same from Began to Ended.
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;             ///< Pixels from the bottom left.
  Vec2 delta;                ///< Since the last frame.
  bool isCancelled = false;  ///< Ended by a pause or a loss of focus, not by the player: it clicks nothing.
};

enum class Key { W, A, S, D, E, Up, Down, Left, Right, Backspace, Enter, Escape };

/// What the fingers and keys do in this frame. The mouse is one finger.
namespace Input {

inline constexpr std::string_view kHorizontalAxis = "HorizontalJ";
inline constexpr std::string_view kVerticalAxis = "VerticalJ";

/// A finger is Began for one frame and Ended for a later one, however short the tap.
std::span<const Touch> Touches();
/// Where the finger whose press is being delivered is; otherwise where a finger last was.
Vec2 PointerPosition();

bool IsHeld(Key key);
bool WasPressed(Key key);
/// UTF-8.
const std::string& TypedText();

/// -1 to 1, from the joystick, WASD and the arrow keys.
float RawAxis(std::string_view name);
/// The same, eased.
float Axis(std::string_view name);
/// For the joystick.
void SetAxis(std::string_view name, float value);

}  // namespace Input
}  // namespace quillory
