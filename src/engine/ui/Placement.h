#pragma once

#include <functional>
#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace quillory {

class Canvas;
class SceneObject;

/// Where an object lies on its canvas, and what it inherits. Nothing of this is kept: it is worked out from the top
/// whenever something is drawn, touched or asked, so it is never stale and an unseen frame costs nothing.
struct Placement {
  /// Hidden objects have one too.
  static Placement Of(const SceneObject& object);

  const Canvas* canvas = nullptr;  ///< The outermost.
  Vec2 size;
  glm::mat3 toCanvas{1};  ///< From units that start at the object's bottom left corner.
  Color tint;
  std::optional<Rect> clip;

  Vec2 ToCanvas(Vec2 point) const { return toCanvas * Vec3(point, 1); }
  /// Nothing when it is scaled away or the pixel misses its canvas.
  std::optional<Vec2> FromScreen(Vec2 pixel) const;
  /// Of those of its points that are in front of the camera.
  Rect ScreenBounds() const;
  Rect CanvasBounds() const;
  bool Covers(Vec2 pixel) const;
  void ClipToBounds();
};

/// Visits what `canvas` shows, back to front.
void VisitShowing(const Canvas& canvas, const std::function<void(SceneObject&, const Placement&)>& visit);

}  // namespace quillory
