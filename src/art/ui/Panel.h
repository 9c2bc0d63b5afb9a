#pragma once

#include "art/ui/Controls.h"
#include "engine/ui/Canvas.h"

namespace quillory {

/// A window under a title ribbon, on a canvas of its own that dims the screen and catches every touch.
struct Panel {
  static constexpr int kOrder = 100;  ///< Of its canvas: above the HUD.

  Canvas& canvas;
  /// A column that grows with what is added to it, up to about 520 units of content. Scale this to pop the panel.
  SceneObject& window;
  Label& title;
};

/// At 4:3 the screen is 960 units wide, which leaves room for a `width` of 900.
Panel AddPanel(SceneObject& parent, std::string name, std::string_view title, float width = 680,
               Role role = Role::Reward);
Button& AddCloseButton(const Panel& panel);
/// Darkens the whole screen behind its later siblings, and catches touches.
Image& AddDimmer(SceneObject& parent);

}  // namespace quillory
