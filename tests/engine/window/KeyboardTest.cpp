/*
 * Sends key presses through a virtual X display to a real window and checks the axes, the held
 * keys and the text of an input field. Keys come in asynchronously, so the tests never assume that
 * a press has arrived: they pump the window and run frames until a condition holds or the tries
 * run out.
 */
#include <chrono>
#include <thread>

#include "engine/input/Input.h"
#include "engine/text/InputField.h"
#include "engine/ui/Canvas.h"
#include "engine/window/Window.h"
#include "support/AppTest.h"
#include "support/ScopedVariable.h"
#include "support/VirtualDisplay.h"

namespace quillory {
namespace {

/// Real key presses, through an X server and the window.
class KeyboardTest : public AppTest {
 protected:
  // Runs once the window exists, finds it by its title and waits until it has the focus, since the
  // keys go to the focused window.
  KeyboardTest() { display.Do({"search", "--sync", "--name", "^Keys$", "windowfocus", "--sync"}); }

  // Gives up after 1000 tries, which is at least 5 seconds of sleeping. The condition is tested
  // after events and frames, so it sees their effect.
  bool ComesTrue(const std::function<bool()>& condition) {
    for (int tries = 0; tries < 1000; ++tries) {
      window.TellEvents(TheApp());
      Frames();
      if (condition()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }

  // The order matters: the variables must be set before the window opens, and since members are
  // destroyed in reverse, the window closes while its display still exists.
  VirtualDisplay display;
  ScopedVariable displayName{"DISPLAY", display.Environment().at("DISPLAY")->c_str()};
  ScopedVariable driver{"SDL_VIDEODRIVER", "x11"};
  // GLX refuses a thread on which an earlier test has left the offscreen context current.
  ScopedVariable usesEgl{"SDL_VIDEO_X11_FORCE_EGL", "1"};
  Window window{{.title = "Keys", .size = {640, 360}}};
};

TEST_F(KeyboardTest, KeysWalkAndQuickTypingArrivesInItsOrder) {
  display.Do({"keydown", "w", "keydown", "Left"});
  EXPECT_TRUE(ComesTrue(
      [] { return Input::RawAxis(Input::kVerticalAxis) == 1 && Input::RawAxis(Input::kHorizontalAxis) == -1; }));
  display.Do({"keyup", "w", "keyup", "Left"});
  EXPECT_TRUE(ComesTrue([] { return !Input::IsHeld(Key::W) && !Input::IsHeld(Key::Left); }));

  SceneObject& screen = Root().AddChild("Screen");
  screen.Add<Canvas>();
  auto& field = screen.AddChild("Name").Add<InputField>();
  field.Focus();
  window.TellEvents(TheApp());
  // If text and Backspace were handled apart, the two deletions would hit the end and leave
  // "Saxym". Return comes last and ends the focus, so the wait ends only after the earlier keys.
  display.Do({"key", "S", "a", "x", "y", "BackSpace", "BackSpace", "m", "space", "7", "Return"});
  EXPECT_TRUE(ComesTrue([&] { return !field.IsFocused(); }));
  EXPECT_EQ(field.Text(), "Sam 7");
}

}  // namespace
}  // namespace quillory
