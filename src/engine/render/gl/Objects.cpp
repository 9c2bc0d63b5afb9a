/*
 * Maps each Kind to the GL calls that generate and delete its objects, so that the Owned template
 * can treat them alike. Both functions need a current GL context.
 */
#include "engine/render/gl/Objects.h"

#include <GLES3/gl3.h>

namespace quillory::gl {

// Programs are created singly and return their name; the other kinds write it through a pointer.
unsigned Create(Kind kind) {
  GLuint name = 0;
  switch (kind) {
    case Kind::Buffer:
      glGenBuffers(1, &name);
      break;
    case Kind::VertexArray:
      glGenVertexArrays(1, &name);
      break;
    case Kind::Texture:
      glGenTextures(1, &name);
      break;
    case Kind::Framebuffer:
      glGenFramebuffers(1, &name);
      break;
    case Kind::Renderbuffer:
      glGenRenderbuffers(1, &name);
      break;
    case Kind::Program:
      name = glCreateProgram();
      break;
  }
  return name;
}

// GL ignores the name 0 here, which is what lets a moved-from Owned be destroyed.
void Delete(Kind kind, unsigned name) {
  switch (kind) {
    case Kind::Buffer:
      return glDeleteBuffers(1, &name);
    case Kind::VertexArray:
      return glDeleteVertexArrays(1, &name);
    case Kind::Texture:
      return glDeleteTextures(1, &name);
    case Kind::Framebuffer:
      return glDeleteFramebuffers(1, &name);
    case Kind::Renderbuffer:
      return glDeleteRenderbuffers(1, &name);
    case Kind::Program:
      return glDeleteProgram(name);
  }
}

}  // namespace quillory::gl
