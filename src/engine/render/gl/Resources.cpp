/*
 * Picks the shader variant for a drawing, gives it the drawing's uniforms, texture and face
 * culling, and draws the cached mesh. A caller first calls UseShader, sets its own uniforms on the
 * result, and then calls Draw with the same drawing, since the skinning macro and the uniforms
 * sent must agree.
 */
#include "engine/render/gl/Resources.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/render/MeshRenderer.h"

namespace quillory::gl {
namespace {

// Bit n stands for the nth macro, so this list must keep the order of Feature. Features of 19, or
// 1 + 2 + 16, define SKINNED, TEXTURED and LIT.
std::string Defines(unsigned features) {
  constexpr std::array kMacros{"SKINNED",    "TEXTURED",     "CUTOUT", "BLENDED", "LIT",
                               "HIGHLIGHTS", "POINT_LIGHTS", "EARTH",  "SPREAD",  "TWO_SIDED"};
  std::string defines;
  for (size_t bit = 0; bit < kMacros.size(); ++bit) {
    if (features >> bit & 1) defines += fmt::format("#define {}\n", kMacros[bit]);
  }
  return defines;
}

// GLM stores columns, so the matrix is transposed to get at its rows. The fourth row is left out,
// which makes three vectors a bone: 20 bones give 60.
std::vector<Vec4> BoneRows(const MeshRenderer& skin) {
  std::vector<Vec4> rows;
  for (const Mat4& matrix : skin.BoneMatrices()) {
    const Mat4 transposed = glm::transpose(matrix);
    rows.insert(rows.end(), {transposed[0], transposed[1], transposed[2]});
  }
  return rows;
}

}  // namespace

Shader& Resources::UseShader(std::string_view name, unsigned features, const Drawing& drawing) {
  if (drawing.skin) features |= kSkinned;
  if (drawing.material->blend == Blend::Cutout && drawing.material->texture) features |= kCutout;
  // The map's key keeps a view of `name`, not a copy, so the text must outlive this object, as a
  // string literal does.
  auto found = shaders.find({name, features});
  if (found == shaders.end()) {
    Shader shader(fmt::format("{}.vert", name), fmt::format("{}.frag", name), Defines(features));
    found = shaders.emplace(std::pair(name, features), std::move(shader)).first;
  }
  found->second.Use();
  return found->second;
}

void Resources::Draw(Shader& shader, const Drawing& drawing, int instances) {
  if (drawing.skin) {
    shader.Set("uBones", BoneRows(*drawing.skin));
  } else {
    shader.Set("uModel", drawing.matrix);
  }
  if (drawing.material->texture) textures.Bind(drawing.material->texture);
  (drawing.material->isTwoSided ? glDisable : glEnable)(GL_CULL_FACE);
  // A mirroring matrix has a negative determinant and reverses the winding of triangles, so the
  // front face is switched with it; otherwise culling would remove the wrong side.
  glFrontFace(glm::determinant(glm::mat3(drawing.matrix)) < 0 ? GL_CCW : GL_CW);
  meshes.Of(drawing.mesh).Draw(instances);
}

void Resources::DrawSilhouette(const Drawing& drawing, const Mat4& worldToClip) {
  Shader& shader = UseShader("silhouette", 0, drawing);
  shader.Set("uWorldToClip", worldToClip);
  Draw(shader, drawing);
}

void Resources::DropUnused() {
  textures.DropUnused();
  meshes.DropUnused();
}

}  // namespace quillory::gl
