/*
 * Keeps an app-wide list of canvases, edited by OnEnable and OnDisable, and picks and sorts from
 * it what is drawn. Questions about one object instead walk up its parents through
 * HoldsForEveryCanvasAround. The scale hangs on the screen's height alone, so a wider screen shows
 * more units across, not larger ones.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Screen.h"

namespace quillory {
namespace {

struct RunningCanvases : std::vector<const Canvas*> {};

template <class Condition>
bool HoldsForEveryCanvasAround(const SceneObject& object, Condition condition) {
  for (const SceneObject* each = &object; each; each = each->Parent()) {
    const auto* canvas = each->Find<Canvas>();
    // The object's own canvas counts too, and with no canvas around it the answer is true.
    if (canvas && !condition(*canvas)) return false;
  }
  return true;
}

}  // namespace

float Canvas::PixelsPerUnit() { return static_cast<float>(Screen::Current().size.y) / kHeight; }

std::vector<const Canvas*> Canvas::Showing() {
  std::vector<const Canvas*> showing;
  for (const Canvas* canvas : Service<RunningCanvases>()) {
    const auto isEnabled = [](const Canvas& each) { return each.IsEnabled(); };
    if (canvas->IsDrawnOnItsOwn() && HoldsForEveryCanvasAround(canvas->object, isEnabled)) showing.push_back(canvas);
  }
  std::ranges::sort(showing, {}, [](const Canvas* canvas) {
    // False sorts before true, so canvases in the world come first whatever their order; serial
    // settles the remaining ties.
    return std::tuple(!canvas->IsInWorld(), canvas->order, -canvas->Remoteness(), canvas->serial);
  });
  return showing;
}

bool Canvas::IsTouchable(const SceneObject& object) {
  const auto hears = [](const Canvas& each) { return each.IsEnabled() && each.hearsTouches; };
  return object.IsActive() && HoldsForEveryCanvasAround(object, hears);
}

bool Canvas::IsOutermost() const { return !object.Parent() || !object.Parent()->FindInParents<Canvas>(); }

Mat4 Canvas::Matrix() const { return Compose(kZero, {}, {PixelsPerUnit(), PixelsPerUnit(), 1}); }

void Canvas::OnEnable() { Service<RunningCanvases>().push_back(this); }

void Canvas::OnDisable() { std::erase(Service<RunningCanvases>(), this); }

}  // namespace quillory
