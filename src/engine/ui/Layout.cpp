/*
 * Works out the size a layout needs and the area of each child, without storing either. Stack runs
 * MeasureChildren for both questions, so that measuring and arranging follow the same rules; Grid
 * gets both from the number of cells and the width. Since y grows upwards, stacks along y and
 * grids count back from the far end to put the first child on top.
 */
#include "engine/ui/Layout.h"

namespace quillory {
namespace {

/// Canvas units; keeps content that fits exactly from wrapping.
constexpr float kRoundingRoom = 0.01f;

}  // namespace

std::vector<Layout::Slot> Layout::EmptySlots() const {
  std::vector<Slot> slots;
  for (const SceneObject* child : object.Children()) {
    // Asks for the child's own flag, so that a layout under a hidden parent can still be worked
    // out.
    const UiRect* childRect = child->IsActiveSelf() ? child->Find<UiRect>() : nullptr;
    if (childRect && !childRect->ignoresLayout) slots.push_back({childRect, {}});
  }
  return slots;
}

Vec2 Stack::Measure(Vec2 room, glm::bvec2 fits) const { return Extent(MeasureChildren(room, fits)) + padding.Total(); }

std::vector<Layout::Slot> Stack::Arrange(Vec2 size) const {
  // In a stack that is only as long as its children, there is no length left for them to share.
  glm::bvec2 fits{false, false};
  fits[along] = rect.fits[along] || IsShrunkByParent();
  std::vector<Slot> slots = MeasureChildren(size, fits);

  const Vec2 inner = size - padding.Total();
  const float length = Extent(slots)[along];
  const float start = padding.low[along] + (inner[along] - length) * alignment[along];
  float passed = 0;
  for (Slot& slot : slots) {
    const Vec2 childSize = slot.area.Size();
    Vec2 corner = padding.low + (inner - childSize) * alignment;
    // Two children 30 and 20 high with a spacing of 10 make a length of 60: the first starts at 60
    // - 0 - 30 = 30, the second at 60 - 40 - 20 = 0.
    corner[along] = start + (along == 0 ? passed : length - passed - childSize.y);
    slot.area = {corner, corner + childSize};
    passed += childSize[along] + spacing;
  }
  return slots;
}

bool Stack::IsShrunkByParent() const {
  if (!rect.Stretches(along) || rect.ignoresLayout) return false;
  const auto* outer = object.Parent()->Find<Stack>();
  // Climbs through nested stacks of the same axis until one fits its content or the chain breaks.
  return outer && outer->along == along && (outer->rect.fits[along] || outer->IsShrunkByParent());
}

std::vector<Layout::Slot> Stack::MeasureChildren(Vec2 room, glm::bvec2 fits) const {
  std::vector<Slot> slots = EmptySlots();
  const Vec2 inner = glm::max(room - padding.Total(), 0.f);
  // Gaps are paid for up front: three children have two. Each measured child then lowers what is
  // left.
  float left = inner[along] - spacing * (static_cast<float>(slots.size()) - 1);
  const auto measure = [&](Slot& slot, float length) {
    Vec2 share = inner;
    // Children that overflow the stack leave a negative rest, which must not be passed on as a
    // length.
    share[along] = std::max(length, 0.f);
    slot.area.max = slot.child->Measure(share, fits, share.x + kRoundingRoom);
    left -= slot.area.max[along];
  };
  const auto shares = [&](const Slot& slot) { return slot.child->Stretches(along) && !fits[along]; };
  const auto isFixed = [&](const Slot& slot) { return !slot.child->Stretches(along) && !slot.child->fits[along]; };

  // Fixed children first, so that text knows where to wrap; then the fitted ones; the rest share what is left.
  for (Slot& slot : slots) {
    if (isFixed(slot)) measure(slot, left);
  }
  for (Slot& slot : slots) {
    if (!isFixed(slot) && !shares(slot)) measure(slot, left);
  }
  // Fixed before the loop, because measure goes on lowering `left`: 100 left for two children is
  // 50 each. At least 1 avoids dividing by zero.
  const float share = left / static_cast<float>(std::max<ptrdiff_t>(std::ranges::count_if(slots, shares), 1));
  for (Slot& slot : slots) {
    if (shares(slot)) measure(slot, share);
  }
  return slots;
}

Vec2 Stack::Extent(const std::vector<Slot>& slots) const {
  Vec2 extent;
  float length = 0;
  for (const Slot& slot : slots) {
    extent = glm::max(extent, slot.area.Size());
    length += slot.area.Size()[along] + spacing;
  }
  // Drops the gap counted after the last child; an empty stack would otherwise come out negative.
  extent[along] = slots.empty() ? 0 : length - spacing;
  return extent;
}

Vec2 Grid::Measure(Vec2 room, glm::bvec2) const {
  // Without cells there are no rows, and the extent would be minus one spacing.
  return glm::max(Extent(Shape(EmptySlots().size(), room.x)), 0.f) + padding.Total();
}

std::vector<Layout::Slot> Grid::Arrange(Vec2 size) const {
  std::vector<Slot> slots = EmptySlots();
  const Int2 shape = Shape(slots.size(), size.x);
  const Vec2 start = padding.low + (size - padding.Total() - Extent(shape)) * alignment;
  int index = 0;
  for (Slot& slot : slots) {
    // With 3 columns and 2 rows, index 4 goes to column 1 and row 0, the bottom one.
    const Vec2 corner = start + Vec2(Int2(index % shape.x, shape.y - 1 - index / shape.x)) * (cellSize + spacing);
    slot.area = {corner, corner + cellSize};
    ++index;
  }
  return slots;
}

Int2 Grid::Shape(size_t cells, float width) const {
  const int count = static_cast<int>(cells);
  // One more spacing makes each cell own a gap: width 320, cells of 100 and spacing 10 give 330 /
  // 110, so 3 fit.
  const float fitting = (width - padding.Total().x + spacing + kRoundingRoom) / (cellSize.x + spacing);
  // Limiting to the count before rounding keeps an infinite width from reaching the conversion to
  // int.
  const int across = columns > 0 ? columns : std::max(FloorToInt(std::min(fitting, static_cast<float>(count))), 1);
  return {across, (count + across - 1) / across};
}

}  // namespace quillory
