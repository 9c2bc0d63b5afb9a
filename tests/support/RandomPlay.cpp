/*
 * Plays one random move for each call of Step and returns a description of it. A roll from 0 to 99
 * falls into one of several bands, and the chosen branch draws its details from the same
 * generator, so adding, removing or reordering draws changes what a seed plays from there on.
 * Buttons are chosen by Pick from those that PlayTest says can be pressed or held.
 */
#include "support/RandomPlay.h"

#include <fmt/format.h>

#include "engine/app/PausedScreen.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "support/PlayTest.h"

namespace quillory {
namespace {

// Numbers apart from the finger that PlayTest uses for its own taps and drags.
constexpr int kJoystickFinger = 110;
constexpr int kLookFinger = 111;

std::string Point(Vec2 point) { return fmt::format("({:.0f}, {:.0f})", point.x, point.y); }

}  // namespace

std::vector<Button*> RandomPlay::PressableButtons() {
  std::vector<Button*> pressable;
  for (Button* button : Scene::Current().FindAll<Button>()) {
    if (PlayTest::CanPress(*button)) pressable.push_back(button);
  }
  return pressable;
}

std::vector<Button*> RandomPlay::HoldableButtons() {
  std::vector<Button*> holdable;
  for (Button* button : Scene::Current().FindAll<Button>()) {
    if (PlayTest::CanHold(*button)) holdable.push_back(button);
  }
  return holdable;
}

Button* RandomPlay::Pick(const std::vector<Button*>& buttons) {
  std::vector<Button*> liked;
  for (Button* button : buttons) {
    if (std::ranges::find(favourites, button->object.name) != favourites.end()) liked.push_back(button);
  }
  // Half the time a favourite is taken, otherwise any button, favourites included: one favourite
  // among four comes up with 1/2 + 1/2 * 1/4 = 5/8. With no favourite in reach the coin is not
  // thrown.
  const std::vector<Button*>& from = !liked.empty() && Below(2) == 0 ? liked : buttons;
  // Below(0) would ask for a number from 0 to -1, so an empty list has to be caught first.
  return from.empty() ? nullptr : from[Below(static_cast<int>(from.size()))];
}

std::string RandomPlay::Step() {
  // The fraction (1, 1) gives the screen's full size in pixels.
  const Vec2 screen = test.ScreenPoint({1, 1});
  const auto anywhere = [&] { return Vec2(Uniform(0, screen.x), Uniform(0, screen.y)); };
  // With the default shares, 0 and 1 restart or kill, 2 to 16 are own moves, 17 to 29 press, 30 to
  // 44 tap, 45 to 64 walk, 65 to 77 drag, 78 to 85 hold, 86 to 89 pause and the rest wait.
  const int roll = Below(100);
  if (roll < restartsInAHundred) {
    if (Below(2) == 0) {
      test.Restart();
      return "restart";
    }
    test.Kill();
    return "kill";
  }
  // Without own moves their share goes to the branches below, so that 2 to 29 press a button.
  if (roll < restartsInAHundred + ownMovesInAHundred && !ownMoves.empty()) {
    return ownMoves[Below(static_cast<int>(ownMoves.size()))](*this);
  }
  if (roll < 30) {
    if (Button* button = Pick(PressableButtons())) {
      // Read before the press, which may take the button away, for instance by changing the scene.
      const std::string name = button->object.Path();
      test.Press(*button);
      return "press " + name;
    }
  }
  // Also reached by a lower roll when no button could be pressed.
  if (roll < 45) {
    const Vec2 point = anywhere();
    test.Tap(point);
    return "tap " + Point(point);
  }
  if (roll < 65) {
    // The joystick, or wherever it would be, pushed one way for a while.
    const Joystick* joystick = Scene::Current().FindFirst<Joystick>();
    const Vec2 from = joystick ? joystick->rect.ScreenRect().Center() : Vec2(screen.x * 0.15f, screen.y * 0.2f);
    const float angle = Uniform(0, 2 * kPi);
    // Pushes 20 to 160 pixels in any direction.
    const Vec2 to = from + Vec2(std::cos(angle), std::sin(angle)) * Uniform(20, 160);
    const double seconds = Uniform(0.2f, 2.5f);
    test.FingerDown(kJoystickFinger, from);
    test.FingerMove(kJoystickFinger, to);
    test.Wait(seconds);
    test.FingerUp(kJoystickFinger);
    return fmt::format("walk {} to {} for {:.1f} s", Point(from), Point(to), seconds);
  }
  if (roll < 78) {
    const Vec2 from = anywhere();
    const Vec2 to = from + Vec2(Uniform(-300, 300), Uniform(-200, 200));
    test.Drag(from, to, Uniform(0.05f, 0.6f));
    return "drag " + Point(from) + " to " + Point(to);
  }
  if (roll < 86) {
    // A finger that rests on a button, as one held to dig.
    const Button* button = Pick(HoldableButtons());
    // With no button to hold, the finger rests at a random point.
    const Vec2 point = button ? button->rect.ScreenRect().Center() : anywhere();
    const double seconds = Uniform(0.1f, 1.5f);
    test.FingerDown(kLookFinger, point);
    test.Wait(seconds);
    test.FingerUp(kLookFinger);
    return fmt::format("hold {} for {:.1f} s", Point(point), seconds);
  }
  if (roll < 90) {
    // As the window does when it is minimised and restored: an ad's own screen over the paused app stays up, and
    // the app resumes when it closes.
    const double seconds = Uniform(0.5f, 3);
    test.TheApp().SetPaused(true);
    test.Wait(seconds);
    if (!PausedScreen::IsUp()) test.TheApp().SetPaused(false);
    test.Frames();
    return fmt::format("pause for {:.1f} s", seconds);
  }
  const double seconds = Uniform(0.1f, 4);
  test.Wait(seconds);
  return fmt::format("wait {:.1f} s", seconds);
}

}  // namespace quillory
