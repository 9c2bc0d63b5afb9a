#pragma once

#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Pointer.h"

namespace quillory {

/// One line that the player types at the end of. A click focuses it. It makes its own parts, for a theme to style.
class InputField : public UiElement, public PointerListener {
 public:
  InputField();

  Row& line = object.Add<Row>(2.f, Margins(16, 0), Anchor::kLeft);
  /// Shows while the field is empty.
  Label& placeholder = object.AddChild("Placeholder").Add<Label>();
  Label& label = object.AddChild("Text").Add<Label>();
  Image& caret = object.AddChild("Caret").Add<Image>();

  Event<const std::string&> onValueChanged;
  /// When the player ends the typing: by Enter, Escape or a touch elsewhere.
  Event<const std::string&> onSubmit;
  int characterLimit = 0;  ///< 0 means none.

  const std::string& Text() const { return label.Text(); }
  /// Raises the event when the text changes. Control characters and whatever is beyond the limit are dropped.
  void SetText(std::string_view text);
  void SetTextWithoutNotify(std::string_view text);

  /// Takes the keyboard from any other field. A hidden field cannot be focused.
  void Focus();
  bool IsFocused() const;

  bool CatchesTouches() const override { return true; }

 private:
  void OnFrame() override;
  void OnDisable() override { Blur(); }
  void OnClick(const Pointer&) override { Focus(); }

  void TakeTyping();
  bool IsTypingEnded() const;
  void Blur();

  float blinkStart = 0;
};

}  // namespace quillory
