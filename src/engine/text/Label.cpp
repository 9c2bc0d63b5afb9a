/*
 * Puts off shaping and layout until a label is measured or drawn, and keeps the results. New text
 * drops the whole setting, a changed style replaces it at the next use, and a new box only repeats
 * the layout.
 */
#include "engine/text/Label.h"

#include "engine/text/TextQuads.h"

namespace quillory {

/// The text in one style, and its last layout.
class Label::Setting {
 public:
  Setting(std::string_view text, const TextStyle& style) : block(text, style) {}

  const TextLayout& LayoutIn(Vec2 box) {
    // The box is empty at first and so equals no size, which forces the first layout.
    if (box != laidOutBox) layout = block.LayOut(box);
    laidOutBox = box;
    return layout;
  }

  const TextBlock block;

 private:
  std::optional<Vec2> laidOutBox;
  TextLayout layout;
};

// Defined here because the unique_ptr needs the complete Setting to destroy it.
Label::Label() = default;
Label::~Label() = default;

void Label::SetText(std::string_view newText) {
  if (newText == text) return;
  text = newText;
  setting.reset();
}

bool Label::Overflows() const { return CurrentSetting().LayoutIn(rect.LaidOutSize()).overflows; }

Vec2 Label::PreferredSize(float widthLimit) const { return CurrentSetting().block.PreferredSize(widthLimit); }

void Label::Paint(const Rect& area, float /*pixelsPerUnit*/, std::vector<UiQuad>& quads) const {
  AddTextQuads(CurrentSetting().LayoutIn(area.Size()), style, area.min, color, quads);
}

Label::Setting& Label::CurrentSetting() const {
  // The style is a public field that changes without notice, so it is compared at each use.
  if (!setting || setting->block.Style() != style) setting = std::make_unique<Setting>(text, style);
  return *setting;
}

}  // namespace quillory
