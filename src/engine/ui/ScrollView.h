#pragma once

#include "engine/ui/Layout.h"
#include "engine/ui/Pointer.h"

namespace quillory {

/// A window on a list that is dragged and coasts, on unscaled time. Give `content` a layout and children.
class ScrollView : public Layout, public DragListener {
 public:
  enum class Direction { Horizontal, Vertical };

  explicit ScrollView(Direction direction = Direction::Vertical);

  /// As broad as the view and as long as its layout needs.
  SceneObject& content = object.AddChild("Content");
  /// With the new normalised position.
  Event<float> onScroll;

  /// 0 at the left or bottom end of the list, 1 at its right or top end.
  float NormalizedPosition() const;
  void SetNormalizedPosition(float position);

  Vec2 Measure(Vec2 room, glm::bvec2 fits) const override;
  std::vector<Slot> Arrange(Vec2 size) const override;
  void Affect(Placement& placement) const override;
  bool CatchesTouches() const override { return true; }

 private:
  void OnFrame() override;
  void OnDisable() override { speed = 0; }
  bool TakesDrag(const Pointer& pointer) const override;
  void OnDragBegin(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;
  void OnDragEnd(const Pointer&) override { isDragged = false; }

  /// How far the list can move, in canvas units.
  float Range() const;
  /// Grows as the finger pulls later parts of the list into view.
  float Pull(const Pointer& pointer) const;
  void ScrollTo(float newOffset);

  const int along;
  float offset = 0;  ///< Canvas units from the top or left end.
  float speed = 0;
  float lastPull = 0;
  bool isDragged = false;
};

}  // namespace quillory
