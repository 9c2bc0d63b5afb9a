#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace quillory {

class Camera;
class LayerCulling;
class MeshRenderer;

/// One graphics tier.
struct Quality {
  static constexpr int kLow = 0, kMedium = 1, kHigh = 2;

  int qualityIndex = kLow;
  int qualityMinMemory = 0;  ///< Megabytes; the tier suits a device with more than this,
  int qualityMaxMemory = 0;  ///< and no more than this.
  bool useLayerCulling = false;
  float mainCameraFar = 0;  ///< Metres.
  bool transparentGlass = false;
};

/// Applies the saved graphics tier when the scene starts, and any other that is chosen later.
class QualityManager : public Component {
 public:
  Link<LayerCulling> layerCulling;
  Link<Camera> virtualCam;
  Link<MeshRenderer> glassMeshRenderer;
  Quality quality_Low;
  Quality quality_Med;
  Quality quality_High;
  bool isDebug = false;
  int systemMemoryDebug = 0;  ///< Megabytes; stands in for the device's memory with `isDebug`.

  /// Saves and applies a tier. A number that is none is taken for the nearest.
  void SetQualityLevel(int tier) const;
  void SetGraphics(const Quality& quality) const;
  /// Picks the tier that suits the device's memory, once per install.
  void SetMemoryBasedQuality() const;
  void SetDeviceMemoryBasedQuality() const;

 private:
  void OnStart() override;
  void SendDebug(std::string_view message) const;
};

}  // namespace quillory
