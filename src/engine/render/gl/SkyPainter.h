#pragma once

#include "engine/render/CameraView.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/gl/TextureCache.h"

namespace quillory::gl {

/// Paints the current Environment's sky wherever nothing has been drawn.
class SkyPainter {
 public:
  void Draw(const CameraView& view, TextureCache& textures);

 private:
  Shader shader{"screen.vert", "sky.frag"};
  VertexArray noVertices;
};

}  // namespace quillory::gl
