#pragma once

#include <map>

#include "engine/input/InputEvent.h"
#include "engine/render/Bitmap.h"
#include "support/AppTest.h"

namespace quillory {

class Button;
class Renderer;

/// Plays the app as a player does, through the events that a window would post, and looks at its picture.
/// Points are pixels from the bottom left. Every operation plays the frames that it takes.
class PlayTest : public AppTest {
 public:
  /// Draws the game as it stands, and writes `name`.png into the folder $QUILLORY_SCREENSHOTS when that is set.
  Bitmap Screenshot(const std::string& name);
  /// The one that takes the screenshots.
  Renderer& TheRenderer();
  /// Holds across restarts.
  void SetScreenSize(Int2 size);
  /// The pixel at a fraction of the screen's width and height.
  Vec2 ScreenPoint(Vec2 fraction);

  void FingerDown(int finger, Vec2 point);
  void FingerMove(int finger, Vec2 point);
  void FingerUp(int finger);
  /// These use a finger of their own, so that others may stay down meanwhile.
  void Tap(Vec2 point);
  void Drag(Vec2 from, Vec2 to, double seconds = 0.25);
  /// Fails the test when the button is hidden, covered, off the screen or disabled.
  void Press(Button& button);
  /// Whether `Press` would press it, or `Hold` hold it.
  static bool CanPress(const Button& button);
  static bool CanHold(const Button& button);
  /// The same, except that the button need not be interactable: one that is held to dig does not click.
  void Hold(Button& button, double seconds);

  void KeyDown(Key key) { Play(KeyEvent{key, true}); }
  void KeyUp(Key key) { Play(KeyEvent{key, false}); }
  void PressKey(Key key);
  void Type(const std::string& text) { Play(TextEvent{text}); }

  /// Takes effect in the next frame, together with whatever else is posted before it.
  void Post(InputEvent event);

 private:
  static constexpr int kOwnFinger = 100;

  void Play(InputEvent event);

  std::map<int, Vec2> fingers;
};

}  // namespace quillory
