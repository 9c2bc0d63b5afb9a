#pragma once

#include <span>
#include <vector>

#include "engine/render/gl/Shader.h"
#include "engine/render/gl/UiAtlas.h"
#include "engine/ui/UiDrawList.h"

namespace quillory::gl {

/// Draws canvases into the bound framebuffer. It needs a current context for all its life.
class UiPainter {
 public:
  struct Cost {
    int drawCalls = 0;
    int triangles = 0;
  };

  UiPainter();

  /// Draws those of `lists` that are on the screen, over everything.
  Cost PaintScreen(std::span<const UiDrawList> lists, Int2 screenSize);
  /// Draws those that are in the world and on `layers`, the farthest first, against the depth already there, into a
  /// picture of `pictureSize` pixels.
  Cost PaintWorld(std::span<const UiDrawList> lists, const Mat4& viewProjection, LayerMask layers, Int2 pictureSize);

 private:
  struct Vertex {
    Vec4 position;  ///< Clip space, so that canvases can share a draw.
    Vec2 uv;
    Rgba8 color;
    Vec4 clipMargins;  ///< To the four sides of the quad's clip; negative outside.
    float fieldLevel;
    /// The mipmap to read and, for a field, the width of a pixel in its alpha: worked out here once for the quad, as a
    /// software driver would otherwise take four pixels' slopes for each pixel.
    Vec2 look;
  };

  /// Quads in a row that one call draws.
  struct Batch {
    unsigned page = 0;     ///< 0 while all are plain colour.
    bool isPlain = false;  ///< Drawn without reading a texture at all; takes plain quads only.
    bool testsDepth = false;
    int quadCount = 0;
  };

  /// `pixels` is the size of the framebuffer that `projection` leads to.
  void Add(const UiDrawList& list, const Mat4& projection, Vec2 pixels);
  void CountIntoBatch(unsigned page, bool testsDepth, bool isPlain);
  void Upload();
  /// Leaves blending off, and the depth test and depth writes on.
  Cost Flush();

  Shader shader;
  Shader plainShader;
  VertexArray vertexArray;
  Buffer vertexBuffer;
  Buffer indexBuffer;
  size_t indexedVertices = 0;
  UiAtlas atlas;
  std::vector<Vertex> vertices;
  std::vector<Batch> batches;
};

}  // namespace quillory::gl
