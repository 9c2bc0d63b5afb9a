#pragma once

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "support/PlayTest.h"

namespace quillory {

/// A canvas on a screen of 1280 x 720, where a canvas unit is a pixel.
class UiTest : public PlayTest {
 public:
  /// A new child whose bottom left corner is `corner` away from its parent's.
  static SceneObject& Box(SceneObject& parent, Vec2 corner, Vec2 size) {
    return UiRect::Of(parent.AddChild("Box")).At(Anchor::kBottomLeft, corner, size).object;
  }
  static Rect RectOf(SceneObject& object) { return UiRect::Of(object).ScreenRect(); }

  Canvas& canvas = Root().AddChild("Canvas").Add<Canvas>();
  SceneObject& top = canvas.object;
};

inline void PrintTo(const Rect& rect, std::ostream* out) {
  *out << rect.min.x << ", " << rect.min.y << " to " << rect.max.x << ", " << rect.max.y;
}

MATCHER_P4(IsRect, left, bottom, right, top, "") {
  return Distance(arg.min, Vec2(left, bottom)) < 0.05f && Distance(arg.max, Vec2(right, top)) < 0.05f;
}

}  // namespace quillory
