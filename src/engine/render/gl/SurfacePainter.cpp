/*
 * Draws lit surfaces through one shader, "surface", whose features are picked for each drawing.
 * SetLightVolume stores the lamp and flow volumes with the matrix that leads into them; Begin then
 * writes the view, the daylight and that matrix into a uniform buffer, binds what the draws share
 * and sorts the point lights. Draw takes its lights from that sorted list, so a new light volume
 * or a moved eye shows only after another Begin.
 */
#include "engine/render/gl/SurfacePainter.h"

#include <GLES3/gl3.h>

#include "engine/render/Environment.h"
#include "engine/render/TerrainRenderer.h"
#include "engine/render/drawing/Culler.h"
#include "engine/render/drawing/StaticScene.h"
#include "engine/render/drawing/TerrainDrawings.h"
#include "engine/render/gl/SunShadow.h"

namespace quillory::gl {
namespace {

// Begin binds the lamp, flow and shadow units once for all the draws that follow, so a draw must
// leave these three as they are.
enum Unit { kTextureUnit, kLampUnit, kFlowUnit, kShadowUnit, kStrataUnit };

constexpr size_t kLightsPerDraw = 4;
/// A tool in the hand may reach into a wall, where it is dark; it takes the light of a place this much nearer the eye.
constexpr float kOverlayPull = 0.8f;
constexpr float kFloorAboveGround = 0.4f;  ///< Metres. A pit is lit like the air this far above the ground level.
constexpr Color kUndergroundFog{0.07f, 0.045f, 0.04f};
constexpr float kUndergroundFogDensity = 0.04f;

/// Frame in frame.glsl, which says what the fields hold.
struct FrameUniforms {
  // The bytes go to the buffer as they stand, so order and types must agree with the shader's
  // block. Whole matrices and Vec4s leave no gaps; single numbers travel in a spare w.
  Mat4 worldToClip, worldToShadow, worldToVolume;
  Vec4 eye, toSun, sun, sky, ambient, ground, underground, fog;
};

/// 0 above the ground, 1 well below it.
float Depth(Vec3 eye) {
  const float ground = Environment::Current().groundLevel;
  // The edges run downwards: with the ground at 0, an eye at 1.2 gives 0, at 0.1 gives a half and
  // at -1 or lower gives 1.
  return SmoothStep(ground + 1.2f, ground - 1, eye.y);
}

void BindVolume(const TextureObject& texture, int unit) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_3D, texture);
}

void UploadVolume(const TextureObject& texture, Int3 size, const std::vector<Rgba8>& values) {
  // Both uploads go through the lamp unit, which is left holding the flow volume until Begin binds
  // each to its own unit.
  BindVolume(texture, kLampUnit);
  glTexImage3D(GL_TEXTURE_3D, 0, GL_RGBA8, size.x, size.y, size.z, 0, GL_RGBA, GL_UNSIGNED_BYTE, values.data());
  SetSampling(GL_TEXTURE_3D, GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
}

}  // namespace

void SurfacePainter::SetLightVolume(const LightVolume& volume) {
  UploadVolume(lampVolume, volume.size, volume.lamps);
  UploadVolume(flowVolume, volume.size, volume.flow);
  volumeSpacing = volume.spacing;
  // The box starts half a spacing before the origin, so that values sit at texel centres. With
  // origin 0, spacing 2 and 10 values, it runs from -1 to 19, and 0 maps to 0.05, the middle of
  // the first texel.
  worldToVolume = glm::inverse(Compose(volume.origin - volume.spacing / 2, {}, Vec3(volume.size) * volume.spacing));
}

void SurfacePainter::Begin(const CameraView& view, bool isOverlay, const SunShadow& shadow) {
  const Atmosphere& air = Environment::Current();
  const Daylight light = air.Now();
  const float depth = Depth(view.position);
  const FrameUniforms frame{
      .worldToClip = view.ProjectionMatrix() * view.ViewMatrix(),
      .worldToShadow = shadow.WorldToMap(),
      .worldToVolume = worldToVolume,
      .eye = {view.position, isOverlay ? kOverlayPull : 0},
      .toSun = {-light.sunDirection, shadow.MetresPerTexel() * 1.2f},
      .sun = {Rgb(light.sun), 0},
      .sky = {Rgb(light.sky), volumeSpacing},
      .ambient = {Rgb(light.ambient), light.lamps},
      .ground = {Rgb(light.ground), (worldToVolume * Vec4(0, air.groundLevel + kFloorAboveGround, 0, 1)).y},
      .underground = {Rgb(air.undergroundLight), air.groundLevel},
      .fog = {Rgb(Lerp(light.fog, kUndergroundFog, depth)), Lerp(light.fogDensity, kUndergroundFogDensity, depth)}};
  // This also binds the buffer to the plain GL_UNIFORM_BUFFER target, which the next call fills.
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, frameUniforms);
  glBufferData(GL_UNIFORM_BUFFER, sizeof frame, &frame, GL_STREAM_DRAW);

  BindVolume(lampVolume, kLampUnit);
  BindVolume(flowVolume, kFlowUnit);
  shadow.Bind(kShadowUnit);
  ChooseLights(view.position);
}

void SurfacePainter::Draw(const Drawing& drawing) {
  const Material& material = *drawing.material;
  std::vector<Vec4> places;
  std::vector<Vec4> colors;
  for (const PointLight& light : lights) {
    // The lights are sorted by distance from the eye, so these are the first four that reach the
    // drawing's bounds, not the four nearest to the drawing.
    if (!material.isLit || places.size() == kLightsPerDraw) break;
    if (Distance(light.position, drawing.bounds) >= light.range) continue;
    // A range of 5 gives 0.04. A range of 0 cannot divide here, as the test above has skipped it.
    places.emplace_back(light.position, 1 / (light.range * light.range));
    colors.emplace_back(light.color, 0);
  }

  const auto when = [](bool holds, Feature feature) { return holds ? feature : 0U; };
  // The point light feature follows from the lights found, so a lit drawing that none reaches gets
  // a shader without it.
  const unsigned features = when(material.texture != nullptr, kTextured) | when(drawing.IsBlended(), kBlended) |
                            when(material.blend == Blend::Cutout, kCutout) | when(material.isLit, kLit) |
                            when(material.isLit && hasHighlights, kHighlights) | when(!places.empty(), kPointLights) |
                            when(drawing.earth != nullptr, kEarth) | when(material.isTwoSided, kTwoSided);
  Shader& shader = resources.UseShader("surface", features, drawing);
  const Color tint = material.tint * drawing.tint;
  shader.Set("uTint", Vec4(Rgb(tint), tint.a));
  shader.Set("uTextureOffset", material.textureOffset);
  shader.Set("uLampVolume", kLampUnit);
  shader.Set("uFlowVolume", kFlowUnit);
  shader.Set("uShadowMap", kShadowUnit);
  shader.Set("uLightCount", static_cast<int>(places.size()));
  shader.Set("uLightPlaces", places);
  shader.Set("uLightColors", colors);
  if (drawing.earth) SetEarth(shader, *drawing.earth);
  if (drawing.IsBlended()) {
    // The factors for alpha, zero and one, leave the alpha of the picture as it was.
    glBlendFuncSeparate(GL_SRC_ALPHA, material.blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ZERO,
                        GL_ONE);
  }
  resources.Draw(shader, drawing);
}

void SurfacePainter::ChooseLights(Vec3 eye) {
  lights = CollectLights(false);
  const Atmosphere& air = Environment::Current();
  // Near or below the ground the eye carries a light of its own, which fades in with depth. At
  // distance 0 it sorts to the front and so takes one of the four places in a lit draw within its
  // range.
  if (Depth(eye) > 0) lights.push_back({eye, Rgb(air.viewLight) * Depth(eye), air.viewLightRange});
  std::ranges::stable_sort(lights, {}, [eye](const PointLight& light) { return Distance(light.position, eye); });
}

void SurfacePainter::SetEarth(Shader& shader, const EarthLook& look) {
  const TerrainRenderer& source = *look.source;
  resources.textures.Bind(look.shades, kTextureUnit);
  resources.textures.Bind(source.strata, kStrataUnit);
  shader.Set("uStrata", kStrataUnit);
  shader.Set("uDarkColors", look.darkColors);
  shader.Set("uPaleColors", look.paleColors);
  // Tile size and strata depth go in as reciprocals, 4 metres as 0.25, so neither may be 0.
  shader.Set("uEarthScale", Vec3(1 / source.metresPerTile, 1 / source.strataDepth, source.transform.Position().y));
}

}  // namespace quillory::gl
