#pragma once

#include <vector>

#include "engine/ui/UiElement.h"

namespace quillory {

/// Places its object's children. Hidden ones take no room.
class Layout : public UiElement {
 public:
  struct Slot {
    const UiRect* child;
    Rect area;  ///< From the layout's bottom left corner.
  };
  struct Arrangement {
    Vec2 size;
    std::vector<Slot> slots;
  };

  /// Along the axes of `fits` the size is what the children need, and `room` only a limit.
  virtual Arrangement Arrange(Vec2 room, glm::bvec2 fits) const = 0;

 protected:
  /// A slot without an area for each child to place.
  std::vector<Slot> EmptySlots() const;
};

/// Children one after another. One that stretches takes the full breadth, or a share of the length that is left.
class Stack : public Layout {
 public:
  float spacing;
  Margins padding;
  Vec2 alignment;  ///< An Anchor: where the children gather when there is room to spare.

  Arrangement Arrange(Vec2 room, glm::bvec2 fits) const override;

 protected:
  Stack(int axis, float gap, Margins margins, Vec2 anchor)
      : spacing(gap), padding(margins), alignment(anchor), along(axis) {}

 private:
  std::vector<Vec2> MeasureChildren(const std::vector<Slot>& slots, Vec2 room, glm::bvec2 fits) const;

  const int along;
};

/// Left to right.
class Row : public Stack {
 public:
  explicit Row(float gap = 0, Margins margins = {}, Vec2 anchor = Anchor::kCenter) : Stack(0, gap, margins, anchor) {}
};

/// Top to bottom.
class Column : public Stack {
 public:
  explicit Column(float gap = 0, Margins margins = {}, Vec2 anchor = Anchor::kCenter)
      : Stack(1, gap, margins, anchor) {}
};

/// Cells of one size, in reading order.
class Grid : public Layout {
 public:
  explicit Grid(Vec2 cell, float gap = 0, Margins margins = {}) : cellSize(cell), spacing(gap), padding(margins) {}

  Vec2 cellSize;
  float spacing;
  Margins padding;
  Vec2 alignment = Anchor::kTop;
  int columns = 0;  ///< 0 means as many as there is room for.

  Arrangement Arrange(Vec2 room, glm::bvec2 fits) const override;
};

}  // namespace quillory
