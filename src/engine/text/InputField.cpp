/*
 * Edits a single line of text at its end, using the frame's keyboard input. The global keyboard
 * owner decides which field has the focus, so focusing one field takes it from another. Each frame
 * a focused field blinks its caret, takes what was typed, and then checks whether the typing has
 * ended.
 */
#include "engine/text/InputField.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerRouter.h"

namespace quillory {
namespace {

constexpr float kBlinkSeconds = 1;

bool ContinuesCharacter(char byte) { return (byte & 0xC0) == 0x80; }

std::string Cleaned(std::string_view text, int limit) {
  std::string clean;
  int characters = 0;
  for (const char byte : text) {
    if (static_cast<unsigned char>(byte) < ' ' || byte == '\x7F') continue;
    // Counts characters and not bytes, so a character is never cut in two. With a limit of 2,
    // "añb" keeps three bytes and stops at the b.
    if (!ContinuesCharacter(byte) && ++characters > limit && limit > 0) break;
    clean += byte;
  }
  return clean;
}

// Removes the trailing UTF-8 continuation bytes, and then the byte that leads them.
void DropLastCharacter(std::string& text) {
  while (!text.empty() && ContinuesCharacter(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace

InputField::InputField() {
  placeholder.rect.Stretch({line.padding.low.x + 8, 0}).IgnoreLayout();
  placeholder.color.a = 0.5f;
  label.rect.Sized({kFit, kFill});
  // Typed angle brackets show as they are and are not read as tags.
  label.style.isLiteral = true;
  for (Label* each : {&placeholder, &label}) {
    each->style.align = TextAlign::Left;
    each->style.wraps = false;
    each->style.minSize = 12;
  }
  caret.rect.Sized({3, label.style.size});
  caret.SetEnabled(false);
}

void InputField::SetText(std::string_view text) {
  // A copy, because Text() refers to the string that is about to change. The comparison sees the
  // cleaned text, so typing beyond the limit raises nothing.
  const std::string before = Text();
  SetTextWithoutNotify(text);
  if (Text() != before) onValueChanged.Raise(std::string(Text()));
}

void InputField::SetTextWithoutNotify(std::string_view text) {
  label.SetText(Cleaned(text, characterLimit));
  placeholder.SetEnabled(Text().empty());
  // Restarts the blink, so the caret stays lit while the player types.
  blinkStart = Time::UnscaledNow();
}

void InputField::Focus() {
  if (!IsRunning()) return;
  EventSystem::keyboardOwner = Ref<Component>(this);
  blinkStart = Time::UnscaledNow();
}

bool InputField::IsFocused() const { return EventSystem::keyboardOwner.Get() == this; }

void InputField::OnFrame() {
  caret.SetEnabled(IsFocused() && Repeat(Time::UnscaledNow() - blinkStart, kBlinkSeconds) < kBlinkSeconds / 2);
  if (!IsFocused() || EventSystem::IsFrozen()) return;
  // Comes before the check for the end, so letters typed in the same frame as Enter are submitted
  // too.
  TakeTyping();
  if (!IsTypingEnded()) return;
  // Comes before the event, so a listener may focus a field again without losing it here.
  Blur();
  onSubmit.Raise(std::string(Text()));
}

void InputField::TakeTyping() {
  const bool erases = Input::WasPressed(Key::Backspace);
  if (!erases && Input::TypedText().empty()) return;
  std::string text = Text();
  if (erases) DropLastCharacter(text);
  SetText(text + Input::TypedText());
}

// Only a touch that begins in this frame counts, and not one that lands on the field itself.
bool InputField::IsTypingEnded() const {
  const auto landsElsewhere = [this](const Touch& touch) {
    return touch.phase == TouchPhase::Began && PressTargetAt(touch.position) != &object;
  };
  return Input::WasPressed(Key::Enter) || Input::WasPressed(Key::Escape) ||
         std::ranges::any_of(Input::Touches(), landsElsewhere);
}

void InputField::Blur() {
  // Hiding an unfocused field must not take the keyboard from the one that has it.
  if (IsFocused()) EventSystem::keyboardOwner = Ref<Component>();
}

}  // namespace quillory
