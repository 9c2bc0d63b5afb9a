/*
 * Presses and holds buttons by putting a finger on their middle, after asking why that might not
 * work. CanPress, CanHold and Hold share WhyOutOfReach, so a question and the deed agree on what
 * is in reach.
 */
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerRouter.h"
#include "support/PlayTest.h"

namespace quillory {
namespace {

Vec2 Middle(const Button& button) { return button.rect.ScreenRect().Center(); }

/// Empty when a finger can reach it.
std::string WhyOutOfReach(const Button& button) {
  if (!button.object.IsActive()) return "is hidden";
  const Vec2 point = Middle(button);
  if (!Screen::Current().SafeArea().Contains(point)) return "is off the screen";
  // From here on the button has missed the touch, and the rest finds the reason. Something on top
  // that belongs to the button itself, such as its label, does not count as a cover.
  if (PressTargetAt(point) == &button.object) return {};
  const SceneObject* top = UiObjectAt(point);
  if (top && !top->IsWithin(button.object)) return "is covered by " + top->Path();
  return top ? "hears no touches: it is disabled, or input is frozen"
             : "is clipped, or on a canvas that takes no touches";
}

}  // namespace

bool PlayTest::CanPress(const Button& button) { return button.IsEnabled() && button.interactable && CanHold(button); }

bool PlayTest::CanHold(const Button& button) { return WhyOutOfReach(button).empty(); }

void PlayTest::Press(Button& button) {
  // A failed assertion returns from this function only; the test's body runs on unless it checks
  // for the failure.
  ASSERT_TRUE(button.IsEnabled() && button.interactable) << button.object.Path() << " is disabled";
  Hold(button, 0);
}

void PlayTest::Hold(Button& button, double seconds) {
  // Fails before the finger goes down, so none is left on the screen.
  if (const std::string reason = WhyOutOfReach(button); !reason.empty())
    FAIL() << button.object.Path() << " " << reason;
  FingerDown(kOwnFinger, Middle(button));
  Wait(seconds);
  FingerUp(kOwnFinger);
}

}  // namespace quillory
