#pragma once

#include <map>

#include "engine/render/drawing/Drawing.h"
#include "engine/render/gl/MeshBuffer.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/gl/TextureCache.h"

namespace quillory::gl {

/// The switches that a shader is compiled with; each is a macro of the same name in capitals.
enum Feature : unsigned {
  kSkinned = 1 << 0,
  kTextured = 1 << 1,
  kCutout = 1 << 2,
  kBlended = 1 << 3,
  kLit = 1 << 4,
  kHighlights = 1 << 5,
  kPointLights = 1 << 6,
  kEarth = 1 << 7,
  kSpread = 1 << 8,
  kTwoSided = 1 << 9,

};

/// What the painters share.
class Resources {
 public:
  /// Uses name.vert with name.frag, compiled when first needed with the features, and those that `drawing` calls for.
  Shader& UseShader(std::string_view name, unsigned features, const Drawing& drawing);
  /// Gives `shader` the drawing's place and texture, and draws it.
  void Draw(Shader& shader, const Drawing& drawing, int instances = 1);
  /// Draws only the shapes, in no useful colour.
  void DrawSilhouette(const Drawing& drawing, const Mat4& worldToClip);
  void DropUnused();

  TextureCache textures;

 private:
  UploadCache<Mesh, MeshBuffer> meshes;
  std::map<std::pair<std::string_view, unsigned>, Shader> shaders;
};

}  // namespace quillory::gl
