#pragma once

#include <memory>

#include "engine/render/Bitmap.h"

namespace quillory {

/// What one picture cost, shadows and interface included.
struct RenderStats {
  int drawCalls = 0;
  int triangles = 0;
};

/// Draws the running app at the size of its Screen. An OpenGL ES 3.0 context must be current for all its life, which
/// may span several apps.
class Renderer {
 public:
  Renderer();
  ~Renderer();

  /// Into the framebuffer that is bound.
  void Draw();
  /// Waits until all that was asked for has been drawn.
  void Finish();
  /// Draws into a picture instead, and waits for any light that is still being worked out.
  Bitmap Capture();
  /// Of the last picture.
  RenderStats Stats() const;

 private:
  class Pipeline;

  std::unique_ptr<Pipeline> pipeline;
};

}  // namespace quillory
