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

  /// What the children need along the axes of `fits`, where `room` is only a limit and may be infinite.
  virtual Vec2 Measure(Vec2 room, glm::bvec2 fits) const = 0;
  virtual std::vector<Slot> Arrange(Vec2 size) const = 0;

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

  Vec2 Measure(Vec2 room, glm::bvec2 fits) const override;
  std::vector<Slot> Arrange(Vec2 size) const override;

 protected:
  Stack(int axis, float gap, Margins margins, Vec2 anchor)
      : spacing(gap), padding(margins), alignment(anchor), along(axis) {}

 private:
  /// Each area starts at (0, 0).
  std::vector<Slot> MeasureChildren(Vec2 room, glm::bvec2 fits) const;
  Vec2 Extent(const std::vector<Slot>& slots) const;
  bool IsShrunkByParent() const;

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

  Vec2 Measure(Vec2 room, glm::bvec2 fits) const override;
  std::vector<Slot> Arrange(Vec2 size) const override;

 private:
  /// Columns and rows.
  Int2 Shape(size_t cells, float width) const;
  Vec2 Extent(Int2 shape) const { return Vec2(shape) * (cellSize + spacing) - spacing; }
};

}  // namespace quillory
