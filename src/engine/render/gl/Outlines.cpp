#include "engine/render/gl/Outlines.h"

#include <GLES3/gl3.h>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/lighting/PointLight.h"

namespace quillory::gl {
namespace {

constexpr int kCopies = 8;  ///< As silhouette.vert spreads them.
constexpr float kReferenceHeight = 720;

Drawings SeenDrawings(const Outline& outline, const Culler& culler) {
  Drawings drawings;
  for (const MeshRenderer* renderer : outline.object.FindAllInChildren<MeshRenderer>()) {
    if (renderer->IsRunning()) AddDrawings(*renderer, drawings, culler.view.position);
  }
  std::erase_if(drawings, [&](const Drawing& drawing) {
    return drawing.material->blend == Blend::Additive || !culler.Sees(drawing.bounds, drawing.layer);
  });
  return drawings;
}

}  // namespace

// The models mark their own pixels in the stencil, and are then drawn shifted to every side, outside the mark. Unlike a
// swollen hull this is as wide everywhere, and has no gaps at sharp edges.
void DrawOutlines(Resources& resources, const Culler& culler) {
  const CameraView& view = culler.view;
  const Mat4 worldToClip = view.ProjectionMatrix() * view.ViewMatrix();
  int mark = 0;
  glEnable(GL_STENCIL_TEST);
  for (const Outline* outline : Outline::Running()) {
    const Drawings drawings = SeenDrawings(*outline, culler);
    glStencilFunc(GL_ALWAYS, ++mark, 0xff);
    glStencilOp(GL_KEEP, GL_REPLACE, GL_REPLACE);
    glColorMask(false, false, false, false);
    for (const Drawing& drawing : drawings) resources.DrawSilhouette(drawing, worldToClip);

    glStencilFunc(GL_NOTEQUAL, mark, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glColorMask(true, true, true, true);
    for (const Drawing& drawing : drawings) {
      Shader& shader = resources.UseShader("silhouette", kSpread, drawing);
      shader.Set("uWorldToClip", worldToClip);
      shader.Set("uEye", view.position);
      shader.Set("uSpread", Vec2(1 / view.aspect, 1) * (2 * outline->width / kReferenceHeight));
      shader.Set("uTint", Vec4(Rgb(outline->color), 1));
      resources.Draw(shader, drawing, kCopies);
    }
  }
  glDisable(GL_STENCIL_TEST);
}

}  // namespace quillory::gl
