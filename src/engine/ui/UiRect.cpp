/*
 * Describes a rectangle by anchors, which are fractions of the parent, and by a size added to what
 * they span. At and Span write these fields together, and Measure turns them into a size for a
 * given room, asking ContentSize where an axis fits its content. Questions about where the
 * rectangle really lies go through Placement.
 */
#include "engine/ui/UiRect.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Placement.h"

namespace quillory {

UiRect& UiRect::Of(SceneObject& object) {
  auto* rect = object.Find<UiRect>();
  return rect ? *rect : object.Add<UiRect>();
}

UiRect& UiRect::At(Vec2 anchor, Vec2 offset, Vec2 newSize) {
  anchorMin = anchorMax = origin = anchor;
  for (int axis = 0; axis < 2; ++axis) {
    fits[axis] = newSize[axis] == kFit;
    // kFill and kFit are infinities that serve as marks and must not reach `size`, which is used
    // in sums. A size of {kFill, 40} ends as {0, 40}, with the x anchors at 0 and 1.
    size[axis] = std::isinf(newSize[axis]) ? 0 : newSize[axis];
    if (newSize[axis] != kFill) continue;
    anchorMin[axis] = 0;
    anchorMax[axis] = 1;
  }
  SetPosition(offset);
  return *this;
}

UiRect& UiRect::Span(Vec2 from, Vec2 to, Margins margins) {
  anchorMin = from;
  anchorMax = to;
  origin = Anchor::kCenter;
  fits = {false, false};
  // Margins of 10 at the left and 30 at the right in a parent 200 wide give a size of -40, so 160
  // across, and a position of -10: it reaches from 10 to 170.
  size = -margins.Total();
  SetPosition((margins.low - margins.high) / 2.f);
  return *this;
}

UiRect& UiRect::CoverScreen() {
  coversUnsafeEdges = true;
  return Stretch().IgnoreLayout();
}

UiRect& UiRect::Pivot(Vec2 point) {
  pivot = point;
  return *this;
}

UiRect& UiRect::Limit(Vec2 least, Vec2 most) {
  minSize = least;
  maxSize = most;
  return *this;
}

UiRect& UiRect::IgnoreLayout() {
  ignoresLayout = true;
  return *this;
}

void UiRect::CopyFrom(const UiRect& other) {
  anchorMin = other.anchorMin;
  anchorMax = other.anchorMax;
  size = other.size;
  fits = other.fits;
  origin = other.origin;
  pivot = other.pivot;
  SetPosition(other.Position());
  transform.SetLocalRotation(other.transform.LocalRotation());
}

Vec2 UiRect::LaidOutSize() const { return Placement::Of(object).size; }

Rect UiRect::ScreenRect() const { return Placement::Of(object).ScreenBounds(); }

Vec2 UiRect::FromScreen(Vec2 point) const { return Placement::Of(object).FromScreen(point).value_or(Vec2()); }

void UiRect::MoveToScreen(Vec2 point) {
  const Placement own = Placement::Of(object);
  const Placement parent = Placement::Of(*object.Parent());
  const std::optional<Vec2> goal = parent.FromScreen(point);
  if (!goal) return;
  // The pivot goes through the canvas into the parent's units, the ones Position is in, so that
  // the difference can be added whatever the anchors are.
  const Vec2 now = glm::inverse(parent.toCanvas) * Vec3(own.ToCanvas(own.size * pivot), 1);
  SetPosition(Position() + *goal - now);
}

Vec2 UiRect::Measure(Vec2 room, glm::bvec2 shrinks, float widthLimit) const {
  const Vec2 limit{std::min(maxSize.x, widthLimit), maxSize.y};
  glm::bvec2 fitted;
  Vec2 measured;
  for (int axis = 0; axis < 2; ++axis) {
    // A parent that fits its content has no size of its own yet, so a child that would stretch is
    // measured by its content instead.
    fitted[axis] = fits[axis] || (shrinks[axis] && Stretches(axis));
    const float span = Stretches(axis) ? room[axis] * (anchorMax[axis] - anchorMin[axis]) : 0;
    // A fitted axis starts from its limit, which gives the content the most room it may have; text
    // wraps at that width.
    measured[axis] = fitted[axis] ? limit[axis] : std::max(span + size[axis], 0.f);
  }
  if (!glm::any(fitted)) return measured;
  // Only the fitted axes take the content's size. The minimum is applied last, so it wins over a
  // smaller limit.
  return glm::mix(measured, glm::max(glm::min(ContentSize(measured, fitted), limit), minSize), fitted);
}

Vec2 UiRect::ContentSize(Vec2 room, glm::bvec2 fitted) const {
  Vec2 largest;
  for (const Component* component : object.Components()) {
    if (!component->IsEnabled()) continue;
    if (const auto* layout = dynamic_cast<const Layout*>(component)) {
      largest = glm::max(largest, layout->Measure(room, fitted));
    } else if (const auto* graphic = dynamic_cast<const Graphic*>(component)) {
      largest = glm::max(largest, graphic->PreferredSize(room.x));
    }
  }
  return largest;
}

}  // namespace quillory
