/*
 * Builds an offscreen framebuffer from a colour texture and a depth and stencil renderbuffer, then
 * brings its colours to another framebuffer. Equal sizes are blitted, and different sizes are
 * drawn with a shader that samples the colour texture.
 */
#include "engine/render/gl/RenderTarget.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/TextureCache.h"

namespace quillory::gl {

RenderTarget::RenderTarget(Int2 pixelSize) : size(pixelSize) {
  const auto attach = [this](const Renderbuffer& buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  // The attachments below go to whichever framebuffer is bound, so this comes first.
  Bind();
  glBindTexture(GL_TEXTURE_2D, color);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
  SetSampling(GL_TEXTURE_2D, GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
  attach(depth, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
}

void RenderTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.x, size.y);
}

void RenderTarget::CopyTo(unsigned otherFramebuffer, Int2 otherSize, Shader& stretch) const {
  if (size != otherSize) {
    glBindFramebuffer(GL_FRAMEBUFFER, otherFramebuffer);
    glViewport(0, 0, otherSize.x, otherSize.y);
    glDisable(GL_DEPTH_TEST);
    // Blending and culling stay off afterwards; only the depth test and depth writes are turned on
    // again below.
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(false);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, color);
    stretch.Use();
    stretch.Set("uPicture", 0);
    // No attributes are enabled in this vertex array, so the vertex shader has to place the three
    // corners by itself.
    glBindVertexArray(noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(true);
    return;
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, otherFramebuffer);
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  // The blit left different framebuffers bound for reading and drawing; this makes both the
  // destination, which Capture relies on when it reads pixels.
  glBindFramebuffer(GL_FRAMEBUFFER, otherFramebuffer);
  glViewport(0, 0, otherSize.x, otherSize.y);
}

}  // namespace quillory::gl
