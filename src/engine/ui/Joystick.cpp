/*
 * Turns the offset of one finger from the middle into the movement axes, and places the knob from
 * those same axes. The finger is held from OnDragBegin until Release, which also zeroes the axes;
 * events of other fingers are ignored meanwhile.
 */
#include "engine/ui/Joystick.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Roster.h"

namespace quillory {
namespace {

// A push shorter than 1 keeps its length, and a longer one keeps its direction: (3, 4) becomes
// (0.6, 0.8).
Vec2 WithinCircle(Vec2 push) { return push / std::max(Length(push), 1.f); }

void WriteAxes(Vec2 push) {
  Input::SetAxis(Input::kHorizontalAxis, push.x);
  Input::SetAxis(Input::kVerticalAxis, push.y);
}

}  // namespace

bool Joystick::AllowsKeys() {
  // A stick on a canvas that is switched off cannot be pushed by a finger, and so not by the keys either.
  const auto shows = [](const Joystick& stick) { return Canvas::IsTouchable(stick.object); };
  return !EventSystem::IsFrozen() && !EventSystem::keyboardOwner && !Roster<Joystick>::AreAllOff(shows);
}

Joystick::Joystick() { Roster<Joystick>::Join(*this); }

void Joystick::Release() {
  finger.reset();
  WriteAxes({});
}

void Joystick::OnFrame() {
  if (!knob) return;
  const auto read = IsPressed() ? Input::RawAxis : Input::Axis;
  knob->SetPosition(WithinCircle({read(Input::kHorizontalAxis), read(Input::kVerticalAxis)}) * radius);
}

void Joystick::OnDisable() {
  Release();
  if (knob) knob->SetPosition({});
}

void Joystick::OnDrag(const Pointer& pointer) {
  if (finger != pointer.finger) return;
  const Placement placement = Placement::Of(object);
  const Vec2 middle = placement.size / 2.f;
  // A pixel that cannot be mapped onto the canvas counts as the middle, so the push is zero.
  WriteAxes(WithinCircle((placement.FromScreen(pointer.position).value_or(middle) - middle) / radius));
}

void Joystick::OnDragEnd(const Pointer& pointer) {
  if (finger == pointer.finger) Release();
}

}  // namespace quillory
