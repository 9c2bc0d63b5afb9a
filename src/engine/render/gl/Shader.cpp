/*
 * Assembles GLSL from asset files, compiles and links it, and sets uniforms by name. Each stage's
 * source is the preamble, then the defines, then the file with its includes expanded. A failure to
 * compile or link throws with GL's log. Uniform locations are looked up once and then kept for the
 * program's life.
 */
#include "engine/render/gl/Shader.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <array>
#include <stdexcept>

#include "engine/assets/Assets.h"

namespace quillory::gl {
namespace {

// The version has to be the first line in GLSL ES. Fragment shaders have no default precision for
// floats, nor is there one for 3D, array and shadow samplers, so it is given here for every file.
constexpr std::string_view kPreamble =
    "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\nprecision highp sampler3D;\n"
    "precision highp sampler2DArray;\nprecision highp sampler2DShadow;\n";

// Replaces each include by the named file's text, itself expanded by recursion, so files must not
// include each other in a circle. With the name a.glsl at the very start, the name spans 10 to 16
// and 17 characters are replaced, up to the closing quote.
std::string ReadSource(std::string_view file) {
  constexpr std::string_view kInclude = "#include \"";
  std::string source(ReadAsset(fmt::format("shaders/{}", file)));
  for (size_t start = source.find(kInclude); start != std::string::npos; start = source.find(kInclude, start)) {
    const size_t nameStart = start + kInclude.size();
    const size_t nameEnd = source.find('"', nameStart);
    source.replace(start, nameEnd + 1 - start, ReadSource(source.substr(nameStart, nameEnd - nameStart)));
  }
  return source;
}

void Attach(GLuint program, GLenum stage, std::string_view file, std::string_view defines) {
  const std::string source = fmt::format("{}{}\n{}", kPreamble, defines, ReadSource(file));
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // It lives as long as the program.

  // Deleting an attached shader only marks it, so its status and log can still be read.
  GLint isCompiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
  if (isCompiled) return;
  std::array<char, 1024> log{};
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  throw std::runtime_error(fmt::format("the shader {} does not compile: {}", file, log.data()));
}

}  // namespace

// When this throws, `program` is already constructed, so its destructor still deletes the GL
// program.
Shader::Shader(std::string_view vertexFile, std::string_view fragmentFile, std::string_view defines) {
  Attach(program, GL_VERTEX_SHADER, vertexFile, defines);
  Attach(program, GL_FRAGMENT_SHADER, fragmentFile, defines);
  glLinkProgram(program);

  GLint isLinked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
  if (isLinked) return;
  std::array<char, 1024> log{};
  glGetProgramInfoLog(program, log.size(), nullptr, log.data());
  throw std::runtime_error(fmt::format("{} and {} do not link: {}", vertexFile, fragmentFile, log.data()));
}

void Shader::Use() const { glUseProgram(program); }

// glUniform calls write to the program in use, not to this object's, so Use must come before any
// Set.
void Shader::Set(const char* name, int value) { glUniform1i(Location(name), value); }
void Shader::Set(const char* name, float value) { glUniform1f(Location(name), value); }
void Shader::Set(const char* name, Vec2 value) { glUniform2fv(Location(name), 1, &value.x); }
void Shader::Set(const char* name, Vec3 value) { glUniform3fv(Location(name), 1, &value.x); }
void Shader::Set(const char* name, Vec4 value) { glUniform4fv(Location(name), 1, &value.x); }
// GLM's matrices are stored by column as GL expects, so nothing is transposed.
void Shader::Set(const char* name, const Mat4& value) { glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x); }

void Shader::Set(const char* name, std::span<const Vec4> values) {
  // An empty span has no first element to point at; the uniform then keeps its former value.
  if (!values.empty()) glUniform4fv(Location(name), static_cast<GLsizei>(values.size()), &values[0].x);
}

// A name that the program lacks gives -1, which is remembered too and which glUniform ignores. The
// map's transparent comparison finds a known name without building a string.
int Shader::Location(const char* name) {
  const auto known = locations.find(std::string_view(name));
  if (known != locations.end()) return known->second;
  return locations[name] = glGetUniformLocation(program, name);
}

}  // namespace quillory::gl
