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
  /// Draws those that are in the world and on `layers`, the farthest first, against the depth already there.
  Cost PaintWorld(std::span<const UiDrawList> lists, const Mat4& viewProjection, LayerMask layers);

 private:
  struct Vertex {
    Vec4 position;  ///< Clip space, so that canvases can share a draw.
    Vec2 uv;
    Rgba8 color;
    Vec4 clipMargins;  ///< To the four sides of the quad's clip; negative outside.
    float fieldLevel;
  };

  /// Quads in a row that one call draws.
  struct Batch {
    unsigned page = 0;  ///< 0 while all are plain colour.
    bool testsDepth = false;
    int quadCount = 0;
  };

  void Add(const UiDrawList& list, const Mat4& projection);
  void CountIntoBatch(unsigned page, bool testsDepth);
  void Upload();
  /// Leaves blending off, and the depth test and depth writes on.
  Cost Flush();

  Shader shader;
  VertexArray vertexArray;
  Buffer vertexBuffer;
  Buffer indexBuffer;
  size_t indexedVertices = 0;
  UiAtlas atlas;
  std::vector<Vertex> vertices;
  std::vector<Batch> batches;
};

}  // namespace quillory::gl
