/*
 * Checks that a button shrinks to 0.85 under a finger and grows back on release.
 */
#include "core/widgets/ButtonPressAnim.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTest.h"

namespace quillory {
namespace {

using ButtonPressAnimTest = UiTest;

TEST_F(ButtonPressAnimTest, AButtonIsSmallOnlyWhileItIsHeld) {
  SceneObject& button = Box(top, {100, 100}, {100, 100}).Add<Button>().object.Add<ButtonPressAnim>().object;
  const auto scaleAfter = [&](double seconds) {
    Wait(seconds);
    return button.transform.LocalScale().x;
  };
  FingerDown(0, {150, 150});
  // Halfway through the press the scale is midway between 1 and 0.85.
  EXPECT_NEAR(scaleAfter(0.05), 0.925f, 0.03f);
  EXPECT_EQ(scaleAfter(0.1), 0.85f);
  FingerUp(0);
  EXPECT_EQ(scaleAfter(0.15), 1);

  FingerDown(0, {150, 150});
  Wait(0.15);
  // Hidden while held, the button must be back at full size as soon as it is shown.
  button.SetActive(false);
  FingerUp(0);
  button.SetActive(true);
  EXPECT_EQ(scaleAfter(0), 1);
}

}  // namespace
}  // namespace quillory
