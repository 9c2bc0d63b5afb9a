/*
 * Draws the sky as one triangle without vertex buffers, blending a day and a night texture by the
 * Environment's blend factor. If either texture is missing, nothing is drawn.
 */
#include "engine/render/gl/SkyPainter.h"

#include <GLES3/gl3.h>

#include "engine/render/Environment.h"
#include "engine/render/gl/MeshBuffer.h"

namespace quillory::gl {

void SkyPainter::Draw(const CameraView& view, TextureCache& textures) {
  const Atmosphere& air = Environment::Current();
  if (!air.daySky || !air.nightSky) return;
  textures.Bind(air.daySky, 0);
  textures.Bind(air.nightSky, 1);

  // Half the view's height at distance 1: a field of view of 90 degrees gives 1, and an aspect of
  // 2 then makes the half width 2.
  const float height = std::tan(Radians(view.fieldOfView / 2));
  shader.Use();
  shader.Set("uScreenToDirection", Compose(kZero, view.rotation, {height * view.aspect, height, 1}));
  // The unit that the night sky was bound to above.
  shader.Set("uNight", 1);
  const Color& horizon = air.day.horizon;
  shader.Set("uHorizon", Vec3(horizon.r, horizon.g, horizon.b));
  shader.Set("uBlendFactor", Clamp01(air.blendFactor));
  glDisable(GL_CULL_FACE);
  glBindVertexArray(noVertices);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  CountDraw(1);
}

}  // namespace quillory::gl
