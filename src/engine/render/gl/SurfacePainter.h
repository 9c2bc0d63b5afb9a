#pragma once

#include "engine/render/CameraView.h"
#include "engine/render/gl/Resources.h"
#include "engine/render/lighting/LightVolume.h"

namespace quillory::gl {

class SunShadow;

/// Draws lit surfaces.
class SurfacePainter {
 public:
  explicit SurfacePainter(Resources& shared) : resources(shared) {}

  void SetLightVolume(const LightVolume& volume);
  /// Sets up the view and the light of the current Environment for the draws that follow.
  void Begin(const CameraView& view, bool isOverlay, const SunShadow& shadow);
  void Draw(const Drawing& drawing);

  bool hasHighlights = true;

 private:
  void ChooseLights(Vec3 eye);
  void SetEarth(Shader& shader, const EarthLook& look);

  Resources& resources;
  Buffer frameUniforms;
  TextureObject lampVolume;
  TextureObject flowVolume;
  Mat4 worldToVolume;
  float volumeSpacing = 0;
  std::vector<PointLight> lights;  ///< Nearest first.
};

}  // namespace quillory::gl
