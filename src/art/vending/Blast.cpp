/*
 * Equips scene objects with the particles and lights of a blast, a burning fuse and a glow stick.
 * The helpers only fill in a ParticleStyle; the Add functions hand each style to an emitter of its
 * own and set up the light. The layers of the blast are timed against each other: fire and flash
 * are over within 0.7 seconds, while the smoke lives for up to 3.
 */
#include "art/vending/Blast.h"

#include "art/Palette.h"
#include "art/effects/EffectMaterials.h"
#include "art/kit/Solids.h"
#include "art/vending/Consumables.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/render/Light.h"

namespace quillory {
namespace {

using namespace Palette;

// Both the length of the clip and the time of its last key, so that the light reaches zero just as
// the clip ends.
constexpr float kFlashSeconds = 0.7f;

/// Dark and slow: what hangs in the air once the fire is out. It thickens only as the fire dies, so that it never
/// hides the fire.
ParticleStyle Smoke() {
  ParticleStyle smoke;
  smoke.material = PuffMaterial();
  smoke.burst = 12;
  // Adds about 4 puffs (8 a second for 0.5 seconds) to the 12 of the burst.
  smoke.rate = 8;
  smoke.rateSeconds = 0.5f;
  smoke.radius = 0.35f;
  smoke.coneDegrees = 80;
  smoke.speed = {0.6f, 1.6f};
  smoke.life = {2.2f, 3};
  smoke.size = {0.9f, 1.5f};
  smoke.spin = {10, 40};
  // Negative, so the smoke rises, while the clods fall with 9.
  smoke.gravity = -0.3f;
  smoke.drag = 1.6f;
  smoke.colors = {kCharcoal, kIron, kRock.Shaded(0.75f)};
  smoke.sizeOverLife = {0.4f, 0.9f, 1.2f, 1.4f, 1.6f};
  smoke.tintOverLife = {kWhite.WithAlpha(0), kWhite.WithAlpha(0.1f), kWhite.WithAlpha(0.65f), kWhite.WithAlpha(0.45f),
                        kWhite.WithAlpha(0)};
  return smoke;
}

/// Lumps of earth thrown up and out.
ParticleStyle Clods() {
  // Built at the first call and shared by all later ones. Only the mesh of the first part is
  // taken, so a clod made of several parts would lose the others.
  static const MeshPtr kClod = Sphere(0.5f, 5).Scaled({1.15f, 0.8f, 1}).Faceted().ToModel().parts.front().mesh;
  ParticleStyle clods;
  clods.material = ChunkMaterial();
  clods.chunk = kClod;
  clods.burst = 30;
  clods.radius = 0.2f;
  clods.coneDegrees = 75;
  clods.speed = {3.5f, 9};
  clods.life = {0.9f, 1.4f};
  clods.size = {0.06f, 0.2f};
  clods.spin = {150, 500};
  clods.gravity = 9;
  clods.colors = {kSoil, kSoil, kOak, kWalnut, kClay};
  // Full size up to the last stretch, then down to nothing, so that the lumps do not vanish at a
  // stroke.
  clods.sizeOverLife = {1, 1, 1, 1, 0};
  return clods;
}

/// Balls of fire that swell at once and burn out, white in the middle of the blast.
ParticleStyle Fire(int count, Spread size, Spread speed, Spread life, std::vector<Color> tints) {
  ParticleStyle fire;
  fire.material = FlameMaterial();
  fire.burst = count;
  // Follows the size of the balls: with a least size of 0.9 they start within 0.225 of the middle.
  fire.radius = size.least / 4;
  fire.coneDegrees = 100;
  fire.speed = speed;
  fire.life = life;
  fire.size = size;
  fire.spin = {20, 90};
  fire.drag = 3.5f;
  fire.sizeOverLife = {0.45f, 1, 1.1f, 0.8f};
  fire.tintOverLife = std::move(tints);
  return fire;
}

ParticleStyle Sparks() {
  ParticleStyle sparks;
  sparks.material = SparkMaterial();
  sparks.burst = 24;
  sparks.coneDegrees = 180;
  sparks.speed = {8, 15};
  sparks.life = {0.3f, 0.6f};
  sparks.size = {0.12f, 0.3f};
  sparks.drag = 4;
  sparks.colors = {kYellow, kYellow, kWhite, kGold};
  sparks.sizeOverLife = {0.6f, 1, 0.7f, 0};
  return sparks;
}

}  // namespace

void AddBlast(SceneObject& object) {
  object.Add<ParticleEmitter>(Smoke());
  object.Add<ParticleEmitter>(Clods());
  object.Add<ParticleEmitter>(Fire(22, {0.9f, 1.7f}, {2, 6.5f}, {0.35f, 0.65f},
                                   {kCream, kYellow, kOrange, kRed.WithAlpha(0.7f), kRust.WithAlpha(0)}));
  // The hot core: fewer and slower balls than in the fire above, gone after 0.45 seconds at most,
  // against 0.65.
  object.Add<ParticleEmitter>(
      Fire(8, {0.9f, 1.4f}, {0.3f, 1.8f}, {0.3f, 0.45f}, {kWhite, kCream, kYellow, kYellow.WithAlpha(0)}));
  object.Add<ParticleEmitter>(Sparks());

  // On a child of its own, so that the light stands 0.4 above the object's origin.
  auto& flash = object.AddChild("Flash", kUp * 0.4f).Add<Light>();
  flash.color = Lerp(kOrange, kYellow, 0.4f);
  flash.range = 9;
  // Sits on the same object as the light whose intensity it drives, and plays whenever that object
  // is shown.
  auto& fade = flash.object.Add<ClipPlayer>();
  fade.playWhenShown = true;
  fade.AddClip("Flash", AnimationClip(kFlashSeconds)
                            .Float("", FieldProperty<Light, &Light::intensity>(),
                                   {{0, 3}, {0.08f, 2.4f}, {0.3f, 0.9f}, {kFlashSeconds, 0}}));
}

void AddFuseSparks(SceneObject& object) {
  ParticleStyle sparks;
  sparks.material = SparkMaterial();
  // Without a burst or rateSeconds the sparks come as a steady stream. At 40 a second and lives of
  // about 0.25 seconds, some 10 are in the air at a time.
  sparks.rate = 40;
  sparks.coneDegrees = 60;
  sparks.speed = {0.4f, 1.2f};
  sparks.life = {0.15f, 0.35f};
  sparks.size = {0.03f, 0.06f};
  sparks.gravity = 2;
  sparks.colors = {kYellow, kWhite, kGold, kOrange};
  sparks.sizeOverLife = {1, 0.7f, 0};
  object.Add<ParticleEmitter>(sparks);

  auto& glow = object.Add<Light>();
  glow.color = kGold;
  glow.intensity = 0.8f;
  glow.range = 2.5f;
}

void AddGlowStickLight(SceneObject& object) {
  auto& light = object.Add<Light>();
  light.color = Color::Hex(0x55ff6a);  // Greener than the tube, or the earth's own red would turn it yellow.
  light.intensity = 1.6f;
  light.range = 6.5f;

  ParticleStyle haze;
  haze.material = FlameMaterial();
  // Two puffs right away, so that the haze need not wait for the rate of 3 a second, which then
  // keeps it up.
  haze.burst = 2;
  haze.rate = 3;
  haze.radius = 0.05f;
  haze.speed = 0.02f;
  haze.life = {0.9f, 1.3f};
  haze.size = {0.35f, 0.45f};
  haze.spin = {5, 20};
  haze.colors = {kGlowStickGreen.WithAlpha(0.22f)};
  haze.tintOverLife = {kWhite.WithAlpha(0), kWhite, kWhite.WithAlpha(0)};
  object.Add<ParticleEmitter>(haze);
}

}  // namespace quillory
