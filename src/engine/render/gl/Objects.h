/*
 * Ties the life of a GL object to a C++ value: constructing one creates the object, and destroying
 * it deletes the object. Values can be moved but not copied, so two never delete the same name.
 */
#pragma once

#include <utility>

namespace quillory::gl {

enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

unsigned Create(Kind kind);
void Delete(Kind kind, unsigned name);

/// Owns one GL object, and converts to its name.
template <Kind kKind>
class Owned {
 public:
  Owned() : name(Create(kKind)) {}
  Owned(Owned&& other) noexcept : name(std::exchange(other.name, 0)) {}
  // The old object passes to `other` and lives until that is destroyed.
  Owned& operator=(Owned&& other) noexcept {
    std::swap(name, other.name);
    return *this;
  }
  ~Owned() { Delete(kKind, name); }

  operator unsigned() const { return name; }

 private:
  unsigned name;
};

using Buffer = Owned<Kind::Buffer>;
using VertexArray = Owned<Kind::VertexArray>;
using TextureObject = Owned<Kind::Texture>;
using Framebuffer = Owned<Kind::Framebuffer>;
using Renderbuffer = Owned<Kind::Renderbuffer>;

}  // namespace quillory::gl
