/*
 * Rebuilds one list of quads for each showing canvas whenever it is called. Fill sets up the list
 * and visits the canvas's objects, and PaintObject lets their graphics append quads, then moves
 * these into canvas units. The lists live in a service and are reused, so the returned reference
 * shows new contents after the next call.
 */
#include "engine/ui/UiDrawList.h"

#include <span>

#include "engine/ui/Graphic.h"
#include "engine/ui/Placement.h"
#include "engine/ui/WorldCanvas.h"

namespace quillory {
namespace {

constexpr float kWorldPixelsPerUnit = 1.5f;  ///< How finely text in the world is drawn.

struct DrawLists : std::vector<UiDrawList> {};

void PaintObject(const SceneObject& object, const Placement& placement, std::vector<UiQuad>& quads) {
  if (placement.tint.a <= 0) return;
  if (placement.clip && placement.clip->Intersection(placement.CanvasBounds()).IsEmpty()) return;
  const float pixelsPerUnit = placement.canvas->IsInWorld() ? kWorldPixelsPerUnit : Canvas::PixelsPerUnit();
  // The graphics append to a list that the whole canvas shares. Only the quads from here on are
  // still in this object's own units; converting earlier ones again would misplace them.
  const size_t first = quads.size();
  for (const Component* component : object.Components()) {
    const auto* graphic = dynamic_cast<const Graphic*>(component);
    if (graphic && graphic->IsEnabled() && graphic->color.a > 0) {
      graphic->Paint({{}, placement.size}, pixelsPerUnit, quads);
    }
  }
  for (UiQuad& quad : std::span(quads).subspan(first)) {
    for (Vec2& corner : quad.corners) corner = placement.ToCanvas(corner);
    quad.color = quad.color * placement.tint;
    quad.clip = placement.clip;
  }
}

void Fill(UiDrawList& list, const Canvas& canvas) {
  // A nested canvas takes its matrix and world flags from the outermost one, but its layer from
  // its own object.
  const Canvas& outermost = *Placement::Of(canvas.object).canvas;
  const auto* inWorld = dynamic_cast<const WorldCanvas*>(&outermost);
  list.matrix = outermost.Matrix();
  list.isInWorld = inWorld != nullptr;
  list.showsThroughWalls = inWorld && inWorld->showsThroughWalls;
  list.layer = canvas.object.GetLayer();
  // Clearing keeps the memory, so a list that stays about as long does not allocate in every
  // frame.
  list.quads.clear();
  VisitShowing(canvas, [&](SceneObject& object, const Placement& at) { PaintObject(object, at, list.quads); });
}

}  // namespace

const std::vector<UiDrawList>& CollectUiDrawLists() {
  const std::vector<const Canvas*> canvases = Canvas::Showing();
  DrawLists& lists = Service<DrawLists>();
  lists.resize(canvases.size());
  for (size_t i = 0; i < canvases.size(); ++i) Fill(lists[i], *canvases[i]);
  return lists;
}

}  // namespace quillory
