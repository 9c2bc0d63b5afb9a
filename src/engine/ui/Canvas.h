#pragma once

#include <optional>
#include <vector>

#include "engine/ui/UiElement.h"

namespace quillory {

/// The top of a piece of interface on the screen; its rectangle is the safe area. Disabling it takes everything below
/// off the screen while the objects stay active.
class Canvas : public UiElement {
 public:
  static constexpr float kHeight = 720;  ///< Canvas units from the bottom of any screen to its top.

  /// Of every screen canvas.
  static float PixelsPerUnit();
  /// Those that are drawn on their own, in drawing order.
  static std::vector<const Canvas*> Showing();
  /// Whether `object` is active on canvases that are all enabled and hear touches.
  static bool IsTouchable(const SceneObject& object);

  explicit Canvas(int drawOrder = 0) : order(drawOrder) {}

  /// Higher is on top; on a tie, the one made later. Inside another canvas, 0 means in its place among its siblings.
  int order;
  /// While false, touches pass through everything below.
  bool hearsTouches = true;

  /// Not inside another canvas.
  bool IsOutermost() const;
  bool IsDrawnOnItsOwn() const { return order != 0 || IsOutermost(); }
  virtual bool IsInWorld() const { return false; }
  /// Takes canvas units to screen pixels, or to the world.
  virtual Mat4 Matrix() const;
  /// Nothing where the point is behind the camera, or the pixel misses the canvas's plane.
  virtual std::optional<Vec2> ToScreen(Vec2 point) const { return point * PixelsPerUnit(); }
  virtual std::optional<Vec2> FromScreen(Vec2 pixel) const { return pixel / PixelsPerUnit(); }

 private:
  /// Of two canvases of one order, the more remote is drawn first.
  virtual float Remoteness() const { return 0; }
  void OnEnable() override;
  void OnDisable() override;

  static inline AppWide<int> madeCount{0};
  const int serial = madeCount++;
};

}  // namespace quillory
