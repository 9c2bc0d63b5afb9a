#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/math/Math.h"
#include "engine/render/gl/Objects.h"

namespace quillory::gl {

/// A program from two files of assets/shaders. They begin without a version or precision, and may
/// `#include "another.glsl"`.
class Shader {
 public:
  /// `defines` is put before both. Throws with the compiler's message.
  Shader(std::string_view vertexFile, std::string_view fragmentFile, std::string_view defines = {});

  void Use() const;
  /// These set uniforms of the shader in use; one that it lacks is ignored.
  void Set(const char* name, int value);
  void Set(const char* name, float value);
  void Set(const char* name, Vec2 value);
  void Set(const char* name, Vec3 value);
  void Set(const char* name, Vec4 value);
  void Set(const char* name, const Mat4& value);
  void Set(const char* name, std::span<const Vec4> values);

 private:
  int Location(const char* name);

  Owned<Kind::Program> program;
  std::map<std::string, int, std::less<>> locations;
};

}  // namespace quillory::gl
