#pragma once

#include <future>
#include <optional>

#include "engine/render/lighting/LightVolume.h"

namespace quillory {

/// Bakes light volumes on another thread, one at a time.
class LightBaker {
 public:
  /// Takes the place of any earlier order.
  void Order(Drawings batches, std::vector<PointLight> lamps);
  /// The volume of the last order, once, when it is ready. Call it regularly.
  std::optional<LightVolume> Collect(bool waits);

 private:
  std::function<LightVolume()> next;
  std::future<LightVolume> baking;
};

}  // namespace quillory
