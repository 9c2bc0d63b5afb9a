#pragma once

#include <vector>

#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiElement.h"

namespace quillory {

/// Anything that shows on a canvas. Parents are drawn before their children, and siblings in order.
class Graphic : public UiElement {
 public:
  Color color;
  bool catchesTouches = false;

  /// Appends quads, tinted by `color`, for the rectangle `area` that starts at (0, 0); the canvas then moves, fades
  /// and clips them. `pixelsPerUnit` is the canvas's, without any scaling of the object.
  virtual void Paint(const Rect& area, float pixelsPerUnit, std::vector<UiQuad>& quads) const = 0;
  /// What a rectangle that fits its content takes, when it may be `widthLimit` wide (which can be infinite).
  virtual Vec2 PreferredSize(float /*widthLimit*/) const { return {}; }

  bool CatchesTouches() const override { return catchesTouches; }
};

/// The part `uvs` of a texture, upright on `area`.
inline UiQuad UprightQuad(const Rect& area, Color color, TexturePtr texture = {}, const Rect& uvs = {{0, 0}, {1, 1}}) {
  const auto corners = [](const Rect& r) { return std::array{r.min, r.At({1, 0}), r.max, r.At({0, 1})}; };
  return {corners(area), corners(uvs), color, std::move(texture), std::nullopt};
}

}  // namespace quillory
