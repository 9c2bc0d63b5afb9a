#pragma once

#include <array>
#include <optional>

#include "engine/render/drawing/Drawing.h"
#include "engine/render/drawing/OcclusionBuffer.h"

namespace quillory {

class Camera;

/// Metres from `point` to the box; 0 inside it.
inline float Distance(Vec3 point, const Bounds& box) { return Distance(point, glm::clamp(point, box.min, box.max)); }

/// Tells what a camera may see from a view: by layer, by the layer's distance, by the frustum and by the walls.
class Culler {
 public:
  /// Nothing is seen through `occluders`, which are in the world's space.
  Culler(const Camera& viewer, const CameraView& from, const Drawings& occluders = {});

  bool Sees(const Bounds& bounds, Layer layer) const;
  /// Whether the layer is drawn at any distance.
  bool SeesAllOf(Layer layer) const;

  const Camera& camera;
  const CameraView view;

 private:
  std::optional<OcclusionBuffer> walls;
  std::array<Vec4, 6> planes;  ///< Facing inwards.
};

}  // namespace quillory
