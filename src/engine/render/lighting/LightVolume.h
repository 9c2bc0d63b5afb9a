#pragma once

#include <vector>

#include "engine/render/drawing/Drawing.h"
#include "engine/render/lighting/PointLight.h"

namespace quillory {

/// The light in the air of a building, at evenly spaced points. A surface, moving or not, takes the light that is one
/// spacing in front of it. Starts as open air without lamps.
struct LightVolume {
  Vec3 origin;
  float spacing = 0.2f;  ///< Metres.
  Int3 size{1};
  /// Half the lamps' light; alpha is the share of the ambient light that gets there. x runs fastest, then y.
  std::vector<Rgba8> lamps{{0, 0, 0, 255}};
  /// The mean direction to the lamps, from -1 to 1; alpha is the share of the sky's light.
  std::vector<Rgba8> flow{{128, 128, 128, 255}};

  Bounds Extent() const { return {origin, origin + Vec3(size - 1) * spacing}; }
};

/// `batches` are in the world's space.
LightVolume BakeLightVolume(const Drawings& batches, const std::vector<PointLight>& lamps);

}  // namespace quillory
