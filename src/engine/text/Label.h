#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/text/TextStyle.h"
#include "engine/ui/Graphic.h"

namespace quillory {

/// Rich text in its object's rectangle. Nothing is shaped until something draws or measures it.
class Label : public Graphic {
 public:
  TextStyle style;

  Label();
  ~Label() override;

  const std::string& Text() const { return text; }
  /// Free when the text is the same.
  void SetText(std::string_view newText);

  /// Whether the text, shrunk as far as it may, still sticks out of the rectangle or has a word cut in two.
  bool Overflows() const;
  Vec2 PreferredSize(float widthLimit = kInfinity) const override;
  void Paint(const Rect& area, float pixelsPerUnit, std::vector<UiQuad>& quads) const override;

 private:
  class Setting;

  Setting& CurrentSetting() const;

  std::string text;
  mutable std::unique_ptr<Setting> setting;
};

}  // namespace quillory
