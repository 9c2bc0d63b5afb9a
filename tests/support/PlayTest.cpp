/*
 * Turns a test's gestures into input events for the running app. Play posts an event and plays
 * frames at once, while Post leaves the frames to the caller. `fingers` remembers where each
 * finger was last put, which is where FingerUp lifts it.
 */
#include "support/PlayTest.h"

#include "engine/input/InputState.h"
#include "engine/render/Screen.h"

namespace quillory {

void PlayTest::SetScreenSize(Int2 size) {
  // Kept in `setup` as well as given to the running app, so that an app started later has the same
  // size.
  setup.device.screenSize = size;
  TheApp().SetScreenSize(size);
  Frames();
}

Vec2 PlayTest::ScreenPoint(Vec2 fraction) {
  TheApp();
  return fraction * Vec2(Screen::Current().size);
}

void PlayTest::FingerDown(int finger, Vec2 point) { Play(FingerEvent{FingerEvent::Action::Down, finger, point}); }

void PlayTest::FingerMove(int finger, Vec2 point) { Play(FingerEvent{FingerEvent::Action::Move, finger, point}); }

// `at` throws for a finger that has never been posted.
void PlayTest::FingerUp(int finger) { Play(FingerEvent{FingerEvent::Action::Up, finger, fingers.at(finger)}); }

void PlayTest::Tap(Vec2 point) {
  FingerDown(kOwnFinger, point);
  FingerUp(kOwnFinger);
}

void PlayTest::Drag(Vec2 from, Vec2 to, double seconds) {
  // At least one move, so that a drag of 0 seconds still arrives.
  const int moves = std::max(1, static_cast<int>(std::lround(seconds / kFrame)));
  FingerDown(kOwnFinger, from);
  // Counting from 1 skips the starting point, which the finger already touches, and the last move
  // ends exactly on `to`.
  for (int move = 1; move <= moves; ++move) FingerMove(kOwnFinger, Lerp(from, to, float(move) / float(moves)));
  FingerUp(kOwnFinger);
}

void PlayTest::PressKey(Key key) {
  KeyDown(key);
  KeyUp(key);
}

void PlayTest::Post(InputEvent event) {
  TheApp();
  // Noted before the event is moved away in the next line.
  if (const auto* touch = std::get_if<FingerEvent>(&event)) fingers[touch->finger] = touch->position;
  InputState::Current().Post(std::move(event));
}

void PlayTest::Play(InputEvent event) {
  Post(std::move(event));
  Frames();
}

}  // namespace quillory
