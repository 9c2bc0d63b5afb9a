#pragma once

#include <array>
#include <limits>

#include "engine/render/GraphicsQuality.h"
#include "engine/render/Model.h"

namespace quillory {

/// A plainer model that a MeshRenderer draws instead of its own far from the live camera, where the two look alike,
/// and nearer on a tier that cannot spare the triangles. A skinned one is moved by the same bones and stays within the
/// bounds of the full one.
struct CoarseModel {
  static constexpr float kNever = std::numeric_limits<float>::infinity();

  Model model;
  /// Metres from the live camera's eye to the renderer's bounds beyond which `model` is drawn, by GraphicsQuality; 0
  /// draws it at every distance. Where the full model is still more than a few pixels tall, the switch is seen.
  std::array<float, 3> distances{kNever, kNever, kNever};

  /// Whether it stands in at that distance on that tier.
  bool IsDrawn(float metres, GraphicsQuality quality) const {
    return !model.parts.empty() && metres >= distances.at(static_cast<size_t>(quality));
  }
};

}  // namespace quillory
