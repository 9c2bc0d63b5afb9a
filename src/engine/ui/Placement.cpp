/*
 * Computes placements from the outermost canvas down. PlaceCanvas makes the first one, and
 * PlaceChild turns a parent's placement into a child's by taking its area from a layout slot or
 * its anchors, adding its transform and letting its elements affect the result. Placement::Of
 * climbs the parents to do this for one object, while VisitFrom carries placements down a whole
 * tree. The remaining methods map between the object's units, the canvas and screen pixels.
 */
#include "engine/ui/Placement.h"

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace quillory {
namespace {

using Slots = std::vector<Layout::Slot>;
using Visitor = std::function<void(SceneObject&, const Placement&)>;

constexpr std::array<Vec2, 4> kCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
// Inside out, so the first point included becomes both corners; if it is still unchanged at the
// end, no point was found.
constexpr Rect kNowhere{{kInfinity, kInfinity}, {-kInfinity, -kInfinity}};

Rect Including(const Rect& rect, Vec2 point) { return {glm::min(rect.min, point), glm::max(rect.max, point)}; }

glm::mat3 Shift(Vec2 offset) { return {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(offset, 1)}; }

Rect Anchored(const UiRect& rect, Rect frame) {
  if (rect.coversUnsafeEdges) {
    const Vec4 edges = Screen::Current().unsafeEdges / Canvas::PixelsPerUnit();
    frame = {frame.min - Vec2(edges.x, edges.y), frame.max + Vec2(edges.z, edges.w)};
  }
  const Vec2 size = rect.Measure(frame.Size());
  // The rectangle's origin lands on the matching point between the anchors. On one axis, a frame
  // of 100 with anchors 0 and 1, origin 0.5 and size 40 gives 50 - 20 = 30.
  const Vec2 corner = frame.At(glm::mix(rect.anchorMin, rect.anchorMax, rect.origin)) - size * rect.origin;
  return {corner, corner + size};
}

Slots SlotsOf(const SceneObject& object, Vec2 size) {
  const auto* layout = object.Find<Layout>();
  if (!layout || !layout->IsEnabled()) return {};
  return layout->Arrange(size);
}

Rect AreaOf(const UiRect* rect, Vec2 parentSize, const Slots& slots) {
  if (!rect) return {{}, parentSize};
  const auto slot = std::ranges::find(slots, rect, &Layout::Slot::child);
  // A child the layout passed over, such as one that ignores it, falls back to its anchors.
  return slot != slots.end() ? slot->area : Anchored(*rect, {{}, parentSize});
}

Placement Affected(Placement placement, const SceneObject& object) {
  for (const Component* component : object.Components()) {
    const auto* element = dynamic_cast<const UiElement*>(component);
    if (element && element->IsEnabled()) element->Affect(placement);
  }
  return placement;
}

Placement PlaceChild(Placement placement, const Slots& slots, const SceneObject& child) {
  const auto* rect = child.Find<UiRect>();
  // placement.size is still the parent's here and must be read before it is replaced below.
  const Rect area = AreaOf(rect, placement.size, slots);
  const Vec2 pivot = area.Size() * (rect ? rect->pivot : Anchor::kCenter);
  const Transform& own = child.transform;
  const Vec2 right = own.LocalRotation() * kRight * own.LocalScale().x;
  const Vec2 up = own.LocalRotation() * kUp * own.LocalScale().y;
  const Vec2 position = area.min + pivot + Vec2(own.LocalPosition());
  // Read from the right: the pivot moves to zero, scaling and rotation happen around it, then it
  // goes to its place in the parent.
  placement.toCanvas *= glm::mat3(Vec3(right, 0), Vec3(up, 0), Vec3(position, 1)) * Shift(-pivot);
  placement.size = area.Size();
  // Comes last because a clipping element reads the finished size and matrix.
  return Affected(placement, child);
}

Placement PlaceCanvas(const Canvas& canvas) {
  Placement placement;
  placement.canvas = &canvas;
  if (canvas.IsInWorld()) {
    placement.size = canvas.rect.Measure({});
    // There is no frame around it, so its origin becomes the zero point of the canvas.
    placement.toCanvas = Shift(-placement.size * canvas.rect.origin);
    return Affected(placement, canvas.object);
  }
  const Rect safe = Screen::Current().SafeArea();
  placement.size = safe.Size() / Canvas::PixelsPerUnit();
  placement.toCanvas = Shift(safe.min / Canvas::PixelsPerUnit());
  // The safe area acts as the parent, so the canvas's own rectangle and elements count like any
  // child's.
  return PlaceChild(placement, {}, canvas.object);
}

void VisitFrom(SceneObject& object, const Placement& placement, const Visitor& visit) {
  visit(object, placement);
  if (object.Children().empty()) return;
  const Slots slots = SlotsOf(object, placement.size);
  for (SceneObject* child : object.Children()) {
    if (!child->IsActive()) continue;
    const auto* inner = child->Find<Canvas>();
    // A canvas drawn on its own gets its own visit from Showing; going into it here would show it
    // twice.
    if (inner && (!inner->IsEnabled() || inner->IsDrawnOnItsOwn())) continue;
    VisitFrom(*child, PlaceChild(placement, slots, *child), visit);
  }
}

}  // namespace

Placement Placement::Of(const SceneObject& object) {
  const auto* canvas = object.Find<Canvas>();
  if (canvas && canvas->IsOutermost()) return PlaceCanvas(*canvas);
  if (!object.Parent()) return {};
  // An inner canvas takes this path too, and so inherits tint and clip from its parents. Without a
  // canvas at the top, `canvas` stays null.
  const Placement above = Of(*object.Parent());
  return PlaceChild(above, SlotsOf(*object.Parent(), above.size), object);
}

std::optional<Vec2> Placement::FromScreen(Vec2 pixel) const {
  const std::optional<Vec2> point = canvas ? canvas->FromScreen(pixel) : std::nullopt;
  // An object scaled to zero has a matrix without an inverse.
  if (!point || glm::determinant(toCanvas) == 0) return std::nullopt;
  return Vec2(glm::inverse(toCanvas) * Vec3(*point, 1));
}

Rect Placement::ScreenBounds() const {
  Rect bounds = kNowhere;
  for (const Vec2& corner : kCorners) {
    const std::optional<Vec2> pixel = canvas ? canvas->ToScreen(ToCanvas(corner * size)) : std::nullopt;
    if (pixel) bounds = Including(bounds, *pixel);
  }
  return bounds == kNowhere ? Rect{} : bounds;
}

Rect Placement::CanvasBounds() const {
  Rect bounds = kNowhere;
  for (const Vec2& corner : kCorners) bounds = Including(bounds, ToCanvas(corner * size));
  return bounds;
}

bool Placement::Covers(Vec2 pixel) const {
  const std::optional<Vec2> point = FromScreen(pixel);
  // The size is checked in the object's own units, which respects rotation; the clip is in canvas
  // units.
  return point && Rect{{}, size}.Contains(*point) && (!clip || clip->Contains(ToCanvas(*point)));
}

// Clips can only narrow on the way down. A rotated object clips to the upright box around it.
void Placement::ClipToBounds() { clip = clip ? clip->Intersection(CanvasBounds()) : CanvasBounds(); }

void VisitShowing(const Canvas& canvas, const Visitor& visit) {
  VisitFrom(canvas.object, Placement::Of(canvas.object), visit);
}

}  // namespace quillory
