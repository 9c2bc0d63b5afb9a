#include "core/settings/LayerCulling.h"

#include "engine/render/Camera.h"

namespace quillory {

void LayerCulling::ActivateLayerCulling() const {
  for (const auto& [layerIndex, cullDistance] : CullingLayerDatas) {
    mainCam->layerCullDistances.at(layerIndex) = static_cast<float>(cullDistance);
  }
}

// 0 follows the far clip, whatever the next tier makes of it.
void LayerCulling::DeactivateLayerCulling() const { mainCam->layerCullDistances.fill(0); }

}  // namespace quillory
