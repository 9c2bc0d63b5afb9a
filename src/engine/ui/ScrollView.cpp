/*
 * Moves the content by a single number, `offset`, which ScrollTo holds between 0 and Range,
 * raising the event when it changes. A drag turns the finger's movement into steps of `offset` and
 * keeps an averaged speed. Once the finger lets go, OnFrame carries the list on at that speed
 * until it is slow or meets an end. Arrange turns `offset` into the content's rectangle, and
 * Affect clips what hangs outside the view.
 */
#include "engine/ui/ScrollView.h"

#include "engine/ui/Placement.h"

namespace quillory {
namespace {

constexpr float kSpeedKept = 0.135f;      ///< The share of its speed that a coasting list has a second later.
constexpr float kRestingSpeed = 5;        ///< Canvas units a second.
constexpr float kCatchingSpeed = 200;     ///< Above it a press only stops the list, and clicks nothing.
constexpr float kSpeedSmoothing = 0.05f;  ///< Seconds over which the finger's speed is averaged.

}  // namespace

ScrollView::ScrollView(Direction direction) : along(direction == Direction::Horizontal ? 0 : 1) {
  UiRect::Of(content).Sized(along == 0 ? Vec2(kFit, kFill) : Vec2(kFill, kFit));
}

float ScrollView::NormalizedPosition() const {
  const float passed = InverseLerp(0, Range(), offset);
  return along == 0 ? passed : 1 - passed;
}

void ScrollView::SetNormalizedPosition(float position) {
  speed = 0;
  ScrollTo(Range() * (along == 0 ? position : 1 - position));
}

Vec2 ScrollView::Measure(Vec2 room, glm::bvec2 fits) const { return content.Get<UiRect>().Measure(room, fits); }

std::vector<Layout::Slot> ScrollView::Arrange(Vec2 size) const {
  const UiRect& list = content.Get<UiRect>();
  const Vec2 listSize = list.Measure(size);
  // The list may have shrunk since `offset` was set, and this method cannot change it, so the
  // limit is applied to a copy.
  const float passed = std::min(offset, std::max(listSize[along] - size[along], 0.f));
  // With y up, a view 100 high, a list 300 high and 50 passed give a lower edge at -150 and an
  // upper one at 150, 50 above the view.
  const Vec2 corner = along == 0 ? Vec2(-passed, 0) : Vec2(0, size.y - listSize.y + passed);
  return {{&list, {corner, corner + listSize}}};
}

void ScrollView::Affect(Placement& placement) const { placement.ClipToBounds(); }

void ScrollView::OnFrame() {
  if (isDragged || speed == 0) return;
  speed *= std::pow(kSpeedKept, Time::UnscaledDelta());
  const float goal = offset + speed * Time::UnscaledDelta();
  ScrollTo(goal);
  // The two differ only when ScrollTo clamped the goal, so the list has hit an end.
  if (offset != goal || std::abs(speed) < kRestingSpeed) speed = 0;
}

bool ScrollView::TakesDrag(const Pointer& pointer) const {
  if (isDragged) return false;
  if (std::abs(speed) > kCatchingSpeed) return true;
  const Vec2 travel = glm::abs(pointer.Travel());
  return travel[along] > std::max(Pointer::kSlack, travel[1 - along]) && Range() > 0;
}

void ScrollView::OnDragBegin(const Pointer& pointer) {
  isDragged = true;
  speed = 0;
  // From an offset beyond a shortened list, the first steps back would be swallowed by the clamp.
  offset = std::min(offset, Range());
  // Measured from where the press began, so that the first OnDrag also makes up the travel spent
  // before the drag was taken.
  lastPull = Pull({pointer.finger, pointer.pressPosition, pointer.pressPosition});
}

void ScrollView::OnDrag(const Pointer& pointer) {
  const float pull = Pull(pointer);
  const float step = pull - std::exchange(lastPull, pull);
  const float seconds = Time::UnscaledDelta();
  if (seconds > 0) speed = Lerp(speed, step / seconds, seconds / kSpeedSmoothing);
  ScrollTo(offset + step);
}

float ScrollView::Range() const {
  const Vec2 size = rect.LaidOutSize();
  return std::max(content.Get<UiRect>().Measure(size)[along] - size[along], 0.f);
}

float ScrollView::Pull(const Pointer& pointer) const {
  const Vec2 point = rect.FromScreen(pointer.position);
  return along == 0 ? -point.x : point.y;
}

void ScrollView::ScrollTo(float newOffset) {
  newOffset = std::clamp(newOffset, 0.f, Range());
  if (std::exchange(offset, newOffset) != newOffset) onScroll.Raise(NormalizedPosition());
}

}  // namespace quillory
