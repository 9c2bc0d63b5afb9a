/*
 * Runs one bake at a time and keeps at most one order waiting, which Collect starts when the
 * running bake is done.
 */
#include "engine/render/lighting/LightBaker.h"

#include <chrono>
#include <utility>

namespace quillory {

void LightBaker::Order(Drawings batches, std::vector<PointLight> lamps) {
  // The game may change a material meanwhile.
  for (Drawing& batch : batches) batch.material = std::make_shared<Material>(*batch.material);
  // Replaces an order that still waits, but lets a running bake finish.
  next = [batches = std::move(batches), lamps = std::move(lamps)] { return BakeLightVolume(batches, lamps); };
  if (!baking.valid()) baking = std::async(std::launch::async, std::exchange(next, {}));
}

std::optional<LightVolume> LightBaker::Collect(bool waits) {
  while (baking.valid() && (waits || baking.wait_for(std::chrono::seconds(0)) == std::future_status::ready)) {
    LightVolume volume = baking.get();
    // A newer order waits, so this volume is outdated and is dropped.
    if (!next) return volume;
    baking = std::async(std::launch::async, std::exchange(next, {}));
  }
  return std::nullopt;
}

}  // namespace quillory
