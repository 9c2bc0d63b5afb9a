#pragma once

#include "engine/math/Math.h"
#include "engine/render/gl/Objects.h"

namespace quillory::gl {

/// A picture to draw into, with depth and stencil.
class RenderTarget {
 public:
  /// Leaves it bound.
  explicit RenderTarget(Int2 pixelSize);

  /// Makes the viewport cover it, too.
  void Bind() const;
  /// Stretches its colours over another framebuffer, which stays bound.
  void CopyTo(unsigned otherFramebuffer, Int2 otherSize) const;

  const Int2 size;

 private:
  Framebuffer framebuffer;
  Renderbuffer color;
  Renderbuffer depth;
};

}  // namespace quillory::gl
