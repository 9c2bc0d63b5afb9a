/*
 * Answers the game's questions about input from the current InputState, and stores nothing itself.
 * A raw axis adds the joystick's value to that of the keys, while the eased one is read as
 * InputState last left it.
 */
#include "engine/input/Input.h"

#include "engine/input/InputState.h"
#include "engine/ui/Joystick.h"

namespace quillory::Input {
namespace {

float Push(Key letter, Key arrow) { return IsHeld(letter) || IsHeld(arrow) ? 1 : 0; }

// Opposite keys cancel out, and a letter held with its arrow counts once.
float KeyAxis(std::string_view name) {
  if (!Joystick::AllowsKeys()) return 0;
  if (name == kHorizontalAxis) return Push(Key::D, Key::Right) - Push(Key::A, Key::Left);
  if (name == kVerticalAxis) return Push(Key::W, Key::Up) - Push(Key::S, Key::Down);
  return 0;
}

}  // namespace

std::span<const Touch> Touches() { return InputState::Current().touches; }

Vec2 PointerPosition() { return InputState::Current().pointerPosition; }

// A key pressed and let go within one frame has already left heldKeys, but still counts as held
// for that frame.
bool IsHeld(Key key) { return InputState::Current().heldKeys.contains(key) || WasPressed(key); }

bool WasPressed(Key key) { return InputState::Current().pressedKeys.contains(key); }

const std::string& TypedText() { return InputState::Current().typedText; }

float RawAxis(std::string_view name) {
  return std::clamp(InputState::Current().AxisNamed(name).joystick + KeyAxis(name), -1.f, 1.f);
}

float Axis(std::string_view name) { return InputState::Current().AxisNamed(name).eased; }

void SetAxis(std::string_view name, float value) { InputState::Current().AxisNamed(name).joystick = value; }

}  // namespace quillory::Input
