#pragma once

#include "engine/math/Math.h"
#include "engine/render/gl/Objects.h"

namespace quillory::gl {

/// A picture to draw into, with depth and stencil.
class RenderTarget {
 public:
  /// 0 samples means no antialiasing.
  RenderTarget(Int2 pixelSize, int samplesPerPixel);

  /// Makes the viewport cover it, too.
  void Bind() const;
  /// Stretches its colours over another framebuffer, which stays bound. With samples, the sizes must be equal.
  void CopyTo(unsigned otherFramebuffer, Int2 otherSize) const;
  void CopyTo(const RenderTarget& other) const { CopyTo(other.framebuffer, other.size); }

  const Int2 size;
  const int samples;

 private:
  Framebuffer framebuffer;
  Renderbuffer color;
  Renderbuffer depth;
};

}  // namespace quillory::gl
