#pragma once

#include <array>

#include "engine/math/Bounds.h"
#include "engine/render/CameraView.h"
#include "engine/scene/Layer.h"

namespace quillory {

class Camera;

/// Metres from `point` to the box; 0 inside it.
inline float Distance(Vec3 point, const Bounds& box) { return Distance(point, glm::clamp(point, box.min, box.max)); }

/// Tells what a camera may see from a view: by layer, by the layer's distance and by the frustum.
class Culler {
 public:
  Culler(const Camera& viewer, const CameraView& view);

  bool Sees(const Bounds& bounds, Layer layer) const;
  /// Whether the layer is drawn at any distance.
  bool SeesAllOf(Layer layer) const;

 private:
  const Camera& camera;
  Vec3 eye;
  std::array<Vec4, 6> planes;  ///< Facing inwards.
};

}  // namespace quillory
