#pragma once

#include "engine/math/Math.h"
#include "engine/render/gl/Objects.h"
#include "engine/render/gl/Shader.h"

namespace quillory::gl {

/// A picture to draw into, with depth and stencil; its colours are a texture.
class RenderTarget {
 public:
  /// Leaves it bound.
  explicit RenderTarget(Int2 pixelSize);

  /// Makes the viewport cover it, too.
  void Bind() const;
  /// Stretches its colours over another framebuffer, which stays bound. A picture of another size is drawn there by
  /// `stretch`, from screen.vert and picture.frag: a software driver draws it in less time than it takes to blit it.
  void CopyTo(unsigned otherFramebuffer, Int2 otherSize, Shader& stretch) const;

  const Int2 size;

 private:
  Framebuffer framebuffer;
  TextureObject color;
  Renderbuffer depth;
  VertexArray noVertices;
};

}  // namespace quillory::gl
