#pragma once

#include "engine/ui/Canvas.h"

namespace quillory {

/// A canvas that stands in the world, centred on its object and read by someone looking along the object's forward
/// axis. It is deaf to touches until `hearsTouches` is set.
class WorldCanvas : public Canvas {
 public:
  /// `size` is in canvas units and may hold kFit.
  explicit WorldCanvas(Vec2 size, float unitsInAMetre = 400);

  float unitsPerMetre;
  bool facesCamera = false;
  bool showsThroughWalls = false;

  bool IsInWorld() const override { return true; }
  Mat4 Matrix() const override;
  std::optional<Vec2> ToScreen(Vec2 point) const override;
  std::optional<Vec2> FromScreen(Vec2 pixel) const override;

 private:
  float Remoteness() const override;
  Quat Facing() const;
};

}  // namespace quillory
