#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace quillory {

class Camera;

struct CullingLayerData {
  int layerIndex = 0;
  int cullDistance = 0;  ///< Metres; 0 means the far clip.
};

/// Has the camera draw some layers only close by.
class LayerCulling : public Component {
 public:
  Link<Camera> mainCam;
  std::vector<CullingLayerData> CullingLayerDatas;

  void ActivateLayerCulling() const;

  void DeactivateLayerCulling() const;
  void SetLayerCulling(bool isOn) const { isOn ? ActivateLayerCulling() : DeactivateLayerCulling(); }
};

}  // namespace quillory
