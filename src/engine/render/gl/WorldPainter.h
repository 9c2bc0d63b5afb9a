#pragma once

#include "engine/render/drawing/Culler.h"
#include "engine/render/drawing/StaticScene.h"
#include "engine/render/drawing/TerrainDrawings.h"
#include "engine/render/gl/SkyPainter.h"
#include "engine/render/gl/SunShadow.h"
#include "engine/render/gl/SurfacePainter.h"

namespace quillory::gl {

/// What a GraphicsQuality stands for.
struct Tier {
  /// Rows of the picture, which is stretched over a taller screen. No tier draws more pixels than the screen has to
  /// smooth edges: a software driver shades all that is hidden as well when it multisamples, and drawing 1.5 times
  /// as wide and tall costs twice the time of the whole picture.
  float mostRows;
  int shadowTexels;
  bool hasHighlights;
  float movingShadowReach;  ///< Metres from the eye within which what is not static casts sun shadows; 0 for nothing.
};

/// Draws the scene as cameras see it.
class WorldPainter {
 public:
  explicit WorldPainter(Resources& shared) : resources(shared), surfaces(shared) {}

  /// Gathers the scene and draws its shadows, once a picture, and tells what the live camera sees of it. Leaves another
  /// framebuffer bound. The light follows a change of static geometry some pictures later, unless it is waited for.
  Culler Prepare(const Camera& live, const CameraView& view, const Tier& tier, bool waitsForLight);
  /// Into the bound framebuffer, whose depth and stencil must be clear.
  void Draw(const Culler& culler);

 private:
  void PreloadTextures();
  void UpdateLight(bool waits);
  void UpdateShadow(const Culler& culler, const Tier& tier);
  void DrawOccluders(const Culler& culler);
  void DrawBlobShadows(const Culler& culler);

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
