/*
 * Types, taps and presses keys on a text field and checks the texts it reports, whether it holds
 * back the movement keys, and where its caret is drawn.
 */
#include "engine/text/InputField.h"
#include "engine/ui/UiTest.h"

namespace quillory {
namespace {

using testing::ElementsAre;
using InputFieldTest = UiTest;

TEST_F(InputFieldTest, TakesWholeCharactersUpToItsLimitUntilTheTypingEnds) {
  auto& field = Box(top, {100, 100}, {400, 70}).Add<InputField>();
  field.characterLimit = 4;
  std::vector<std::string> heard;
  field.onValueChanged.Subscribe(Owner(), [&](const std::string& text) { heard.push_back(text); });
  field.onSubmit.Subscribe(Owner(), [&](const std::string& text) { heard.push_back(text + "!"); });
  field.SetTextWithoutNotify("C");
  Type("x");

  Tap({300, 130});
  // Reports one change. The line break is dropped, and the limit counts characters, not bytes: C,
  // a, f and the two-byte é make four, so the s no longer fits.
  Type("a\nfés");
  Type("s");
  PressKey(Key::Backspace);
  KeyDown(Key::W);
  EXPECT_EQ(Input::RawAxis(Input::kVerticalAxis), 0);
  PressKey(Key::Enter);
  Type("x");
  // W is still held down from before, and counts again once Enter has ended the typing.
  EXPECT_EQ(Input::RawAxis(Input::kVerticalAxis), 1);

  field.Focus();
  Tap({900, 500});
  EXPECT_FALSE(field.IsFocused());
  EXPECT_THAT(heard, ElementsAre("Café", "Caf", "Caf!", "Caf!"));
}

TEST_F(InputFieldTest, TheCaretFollowsTheTextButStaysInsideTheField) {
  auto& field = Box(top, {100, 100}, {300, 70}).Add<InputField>();
  field.SetText("Shop");
  EXPECT_NEAR(field.caret.rect.ScreenRect().min.x, 118 + field.label.PreferredSize().x, 0.1f);
  field.SetText(std::string(20, 'W'));
  // The field starts at x = 100 and is 300 wide, so 400 is its right edge.
  EXPECT_LT(field.caret.rect.ScreenRect().max.x, 400);
}

}  // namespace
}  // namespace quillory
