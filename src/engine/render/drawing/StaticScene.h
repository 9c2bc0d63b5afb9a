#pragma once

#include "engine/render/drawing/BlobShadows.h"
#include "engine/render/lighting/LightVolume.h"

namespace quillory {

/// The running lights that are fixed, or those that are not.
std::vector<PointLight> CollectLights(bool fixed);

/// All that is worked out once from the static geometry and the fixed lamps.
class StaticScene {
 public:
  /// Works it out again if those have changed, and then answers with their light.
  std::optional<LightVolume> Refresh();

  Drawings batches;
  Drawings occluders;
  BlobShadows blobShadows;

 private:
  std::optional<std::vector<double>> builtFrom;
};

}  // namespace quillory
