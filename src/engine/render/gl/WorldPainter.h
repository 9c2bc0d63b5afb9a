#pragma once

#include "engine/render/drawing/StaticScene.h"
#include "engine/render/drawing/TerrainDrawings.h"
#include "engine/render/gl/SkyPainter.h"
#include "engine/render/gl/SunShadow.h"
#include "engine/render/gl/SurfacePainter.h"

namespace quillory {
class Camera;
class Culler;
}  // namespace quillory

namespace quillory::gl {

/// What a GraphicsQuality stands for.
struct Tier {
  int mostRows;  ///< A taller screen shows a stretched picture.
  int samples;
  int shadowTexels;
  bool hasHighlights;
  bool hasMovingShadows;
};

/// Draws the scene as cameras see it.
class WorldPainter {
 public:
  explicit WorldPainter(Resources& shared) : resources(shared), surfaces(shared) {}

  /// Gathers the scene and draws its shadows, once a picture. Leaves another framebuffer bound.
  void Prepare(const Camera& live, const CameraView& view, const Tier& tier);
  /// Into the bound framebuffer, whose depth and stencil must be clear.
  void Draw(const Camera& camera, const CameraView& view);

 private:
  void UpdateShadow(const Camera& live, Vec3 eye, const Tier& tier);
  void DrawOccluders(const CameraView& view, const Culler& culler);
  void DrawBlobShadows(Vec3 eye, const Culler& culler);

  Resources& resources;
  SurfacePainter surfaces;
  SkyPainter sky;
  StaticScene statics;
  TerrainDrawings terrain;
  Bounds litBounds;
  std::optional<SunShadow> shadow;
  Drawings moving;  ///< All of this picture that is not static.
};

}  // namespace quillory::gl
