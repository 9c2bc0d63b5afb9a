#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

namespace quillory {

/// Points of a rectangle, as fractions of it.
namespace Anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace Anchor

/// In place of a width or height: as large as the parent, or in a row or column an equal share of what is left.
inline constexpr float kFill = kInfinity;
/// In place of a width or height: as large as the object's own layout or graphic needs.
inline constexpr float kFit = -kInfinity;

struct Margins {
  Margins(float all = 0) : Margins(all, all) {}
  Margins(float sides, float ends) : Margins(sides, ends, sides, ends) {}
  Margins(float left, float bottom, float right, float top) : low(left, bottom), high(right, top) {}

  Vec2 Total() const { return low + high; }

  Vec2 low;
  Vec2 high;
};

/// An object's rectangle on its canvas, in canvas units with y up. It begins by filling its parent's.
/// The transform's local x and y are its anchored position, and its local scale and roll apply about the pivot.
class UiRect : public Component {
 public:
  /// The object's own; it gets one if it has none.
  static UiRect& Of(SceneObject& object);

  Vec2 anchorMin{0, 0};  ///< Fractions of the parent.
  Vec2 anchorMax{1, 1};
  Vec2 size;                      ///< Beyond what the anchors span.
  Vec2 origin = Anchor::kCenter;  ///< Its own point that lies at the anchored position.
  Vec2 pivot = Anchor::kCenter;   ///< Its own point that stays put when it is scaled or turned.
  glm::bvec2 fits{false, false};
  Vec2 minSize;  ///< These two bound a fitted size; text wraps at the greatest width.
  Vec2 maxSize{kInfinity, kInfinity};
  bool ignoresLayout = false;
  bool coversUnsafeEdges = false;

  /// Puts its own `anchor` point `offset` away from its parent's: At(Anchor::kTopRight, {-20, -20}, {80, 80}).
  UiRect& At(Vec2 anchor, Vec2 offset, Vec2 newSize);
  /// Centred; all that a child of a layout needs.
  UiRect& Sized(Vec2 newSize) { return At(Anchor::kCenter, {}, newSize); }
  UiRect& Stretch(Margins margins = {}) { return Span({0, 0}, {1, 1}, margins); }
  /// Covers the parent between two of its points.
  UiRect& Span(Vec2 from, Vec2 to, Margins margins = {});
  /// For a backdrop: fills its parent and reaches on, past the safe area, to the edges of the screen.
  UiRect& CoverScreen();
  UiRect& Pivot(Vec2 point);
  UiRect& Limit(Vec2 least, Vec2 most);
  /// Keeps to its anchors although its parent has a layout.
  UiRect& IgnoreLayout();
  /// Takes the anchors, position, size, pivot and rotation of `other`.
  void CopyFrom(const UiRect& other);

  /// In a layout, the offset from its place there.
  Vec2 Position() const { return transform.LocalPosition(); }
  void SetPosition(Vec2 position) { transform.SetLocalPosition({position, 0}); }
  bool Stretches(int axis) const { return anchorMin[axis] != anchorMax[axis]; }

  // These are worked out when asked, for hidden objects too.
  /// Before scaling.
  Vec2 LaidOutSize() const;
  /// The pixels around it, whether clipped or not.
  Rect ScreenRect() const;
  /// A pixel as canvas units from its bottom left corner.
  Vec2 FromScreen(Vec2 point) const;
  /// Moves it so that its pivot lies on a pixel.
  void MoveToScreen(Vec2 point);

  /// Its size in a parent of the size `room`. Along the axes of `shrinks` the parent fits its content, so that there
  /// is nothing to stretch to.
  Vec2 Measure(Vec2 room, glm::bvec2 shrinks = {false, false}, float widthLimit = kInfinity) const;

 private:
  Vec2 ContentSize(Vec2 room, glm::bvec2 fitted) const;
};

}  // namespace quillory
