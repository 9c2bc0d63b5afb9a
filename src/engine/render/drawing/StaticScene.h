#pragma once

#include "engine/render/drawing/BlobShadows.h"
#include "engine/render/lighting/LightBaker.h"

namespace quillory {

/// The running lights that are fixed, or those that are not.
std::vector<PointLight> CollectLights(bool fixed);

/// All that is worked out once from the static geometry and the fixed lamps.
class StaticScene {
 public:
  enum class Change {
    None,
    Altered,   ///< The light from before will do until the new one is ready.
    Replaced,  ///< No model is left from before.
  };

  /// Works it out again if those have changed, and orders their light.
  Change Refresh();

  Drawings batches;
  Drawings occluders;
  BlobShadows blobShadows;
  LightBaker light;

 private:
  void Merge();

  std::optional<std::vector<uint64_t>> builtStamps;
  std::vector<PointLight> builtLamps;
};

}  // namespace quillory
