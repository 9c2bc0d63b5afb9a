#pragma once

#include <optional>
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

    Cost operator+(const Cost& other) const { return {drawCalls + other.drawCalls, triangles + other.triangles}; }
  };

  UiPainter();

  /// Draws those of `lists` that are on the screen, over everything, into the bound framebuffer of `screenSize`.
  /// The top canvas, a panel that is open say, is drawn from a picture of its own while it looks as it did, which takes
  /// a software driver a fraction of the time.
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
  /// The top screen canvas, drawn over nothing: alpha is how much it covers.
  struct Cache {
    explicit Cache(Int2 pixels);

    Int2 size;
    TextureObject color;
    Framebuffer framebuffer;
    std::optional<uint64_t> look;     ///< Of the canvas it holds.
    std::vector<TexturePtr> keepers;  ///< Its textures, so that a new one cannot come where one of them was.
  };

  void Add(const UiDrawList& list, const Mat4& projection, Vec2 pixels);
  /// Draws the top canvas, which looks as `look` says, into the cache.
  Cost FillCache(const UiDrawList& top, uint64_t look, const Mat4& projection, Int2 screenSize);
  /// Lays the cache over the screen, as a quad of its own.
  void AddCache();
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
  std::optional<uint64_t> lastTopLook;  ///< Of the top screen canvas in the last picture.
  std::optional<Cache> cache;
};

}  // namespace quillory::gl
