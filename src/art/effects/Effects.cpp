/*
 * Builds each effect by filling in particle styles and adding an emitter to the object for each.
 * Styles are layered: Chunks sets up solid bits and Cloud flat sprites, Clods, Dust and Sparks
 * refine those, and the Add functions override what is left. Order matters, as a later assignment
 * replaces a preset. Meshes are built once, in function statics, and shared by every burst.
 */
#include "art/effects/Effects.h"

#include "art/Palette.h"
#include "art/effects/EffectMaterials.h"
#include "art/kit/Solids.h"
#include "engine/effects/ParticleEmitter.h"

namespace quillory {
namespace {

using namespace Palette;

// Takes the mesh of the first part alone, so the shape has to come out as exactly one part to be
// shown whole. Its material is left behind; Chunks sets ChunkMaterial instead.
MeshPtr MeshOf(const Shape& shape) { return shape.ToModel().parts.front().mesh; }

ParticleStyle Chunks(MeshPtr chunk, int count, Spread size, Spread speed) {
  ParticleStyle style;
  style.material = ChunkMaterial();
  style.chunk = std::move(chunk);
  style.burst = count;
  style.size = size;
  style.speed = speed;
  // Taken from `size` here, so a caller who changes the size afterwards has to set the radius too.
  style.radius = size.most;
  style.life = {0.9f, 1.4f};
  style.spin = {150, 500};
  style.gravity = 9;
  // Full size for most of its life, then shrinking to nothing, so that no chunk pops out of sight.
  style.sizeOverLife = {1, 1, 1, 1, 0};
  return style;
}

ParticleStyle Clods(int count, Spread size, Spread speed, float coneDegrees) {
  // About one unit across, so that `size` reads as the clod's width.
  static const MeshPtr kClod = MeshOf(Sphere(0.5f, 5).Scaled({1.15f, 0.8f, 1}).Faceted());
  ParticleStyle style = Chunks(kClod, count, size, speed);
  style.coneDegrees = coneDegrees;
  style.colors = {kSoil, kSoil, kOak, kWalnut, kWalnut};
  return style;
}

// Thrown out every way, and soon stopped by the air.
ParticleStyle Cloud(MaterialPtr material, int count, Spread size, Spread speed, Spread life) {
  ParticleStyle style;
  style.material = std::move(material);
  style.burst = count;
  style.size = size;
  style.speed = speed;
  style.life = life;
  // Starts bunched within a third of the smallest sprite, so a burst opens from one spot. Effects
  // that start from a wider place override it.
  style.radius = size.least / 3;
  style.coneDegrees = 180;
  style.spin = {10, 70};
  style.drag = 4;
  return style;
}

ParticleStyle Dust(int count, Spread size, Spread speed, Spread life, Color color) {
  ParticleStyle style = Cloud(PuffMaterial(), count, size, speed, life);
  style.coneDegrees = 100;
  // Negative, so dust rises where chunks fall, and faster dust rises harder: a least speed of 0.5
  // gives -0.25, one of 3 gives -1.5.
  style.gravity = -speed.least / 2;
  style.colors = {color, color.Shaded(0.85f)};
  style.sizeOverLife = {0.4f, 0.85f, 1, 1.1f};
  // Thickens at first, then thins out to nothing before the puff dies.
  style.tintOverLife = {kWhite.WithAlpha(0.6f), kWhite, kWhite.WithAlpha(0.5f), kWhite.WithAlpha(0)};
  return style;
}

ParticleStyle Sparks(int count, Spread size, Spread speed) {
  ParticleStyle style = Cloud(SparkMaterial(), count, size, speed, {0.35f, 0.7f});
  style.colors = {kYellow, kYellow, kWhite, kGold};
  style.sizeOverLife = {0.6f, 1, 0.7f, 0};
  return style;
}

}  // namespace

void AddDirtBurst(SceneObject& object, float floor) {
  // Paler than the earth, or none of it would show against the tunnel's walls.
  object.Add<ParticleEmitter>(Dust(7, {0.2f, 0.36f}, {0.5f, 1.3f}, {0.45f, 0.8f}, kSand.WithAlpha(0.4f)));
  ParticleStyle clods = Clods(30, {0.03f, 0.08f}, {1.4f, 2.8f}, 46);
  clods.colors = {kSand, kPine, kPine, kOak, kSoil, kWalnut};
  // The floor goes to the clods alone; the dust has none and drifts through that height.
  object.Add<ParticleEmitter>(clods).floor = floor;
}

void AddSplash(SceneObject& object) {
  static const MeshPtr kDrop = MeshOf(Sphere(0.5f, 6).Glossy().Glowing(0.3f));
  ParticleStyle drops = Chunks(kDrop, 16, {0.025f, 0.06f}, {1.7f, 2.9f});
  // After the burst of 16 it pours on at 70 a second for 0.8 seconds, which makes about 56 more
  // drops.
  drops.rate = 70;
  drops.rateSeconds = 0.8f;
  drops.coneDegrees = 22;
  drops.life = {0.5f, 0.7f};
  drops.colors = {kSky, kBlue, kPorcelain, kSoil};
  object.Add<ParticleEmitter>(drops);
  object.Add<ParticleEmitter>(Dust(5, {0.15f, 0.25f}, {0.3f, 0.6f}, {0.4f, 0.7f}, kPorcelain.WithAlpha(0.6f)));
}

void AddExplosion(SceneObject& object) {
  // Fire flies out at 2 to 7 while the core below keeps to 0.5 to 2.5, so the white heat stays in
  // the middle of the ball.
  ParticleStyle fire = Cloud(FlameMaterial(), 24, {0.9f, 1.6f}, {2, 7}, {0.35f, 0.7f});
  fire.tintOverLife = {kCream, kYellow, kOrange, kRed.WithAlpha(0.8f), kRust.WithAlpha(0)};
  fire.sizeOverLife = {0.4f, 1, 1, 0.7f};
  ParticleStyle core = Cloud(FlameMaterial(), 7, {0.8f, 1.2f}, {0.5f, 2.5f}, {0.35f, 0.5f});
  core.tintOverLife = {kWhite, kCream, kYellow, kYellow.WithAlpha(0)};
  object.Add<ParticleEmitter>(Clods(32, {0.08f, 0.24f}, {4, 10}, 75));
  // This smoke lives longest, up to 1.9 seconds, and so decides when the whole explosion is over.
  object.Add<ParticleEmitter>(Dust(14, {1.2f, 1.9f}, {3, 7}, {1.1f, 1.9f}, kRock.WithAlpha(0.8f)));
  object.Add<ParticleEmitter>(fire);
  object.Add<ParticleEmitter>(core);
  object.Add<ParticleEmitter>(Sparks(22, {0.15f, 0.35f}, {9, 16}));
}

void AddConfetti(SceneObject& object) {
  static const MeshPtr kSlip = MeshOf(Box({1, 0.55f, 0.02f}, 0).Glowing(0.6f));
  ParticleStyle slips = Chunks(kSlip, 130, {0.05f, 0.09f}, {2, 7.5f});
  slips.coneDegrees = 40;
  // Weak pull against strong drag makes the slips flutter down, where the 9 from Chunks would drop
  // them like stones.
  slips.gravity = 2.2f;
  slips.drag = 3;
  slips.life = {2, 3.2f};
  slips.colors = {kRed, kYellow, kGreen, kSky, kPink, kPurple, kOrange};
  object.Add<ParticleEmitter>(slips);
}

void AddHitSparks(SceneObject& object) {
  ParticleStyle flash = Sparks(1, 0.5f, 0);
  flash.life = 0.2f;
  // Sparks would leave a radius of 0.5 / 3, which could put the single star beside the point of
  // the blow.
  flash.radius = 0;
  object.Add<ParticleEmitter>(flash);
  object.Add<ParticleEmitter>(Sparks(12, {0.08f, 0.18f}, {2.5f, 4.5f}));
}

void AddSwish(SceneObject& object) {
  ParticleStyle stars = Sparks(30, {0.1f, 0.2f}, {1.5f, 3});
  // Wide enough to start round the ring; the preset would give only 0.1 / 3.
  stars.radius = 0.25f;
  stars.coneDegrees = 180;
  stars.life = {0.5f, 0.9f};
  object.Add<ParticleEmitter>(stars);
  // Separate from the slip in AddConfetti, so a change to one leaves the other as it was.
  static const MeshPtr kSlip = MeshOf(Box({1, 0.55f, 0.02f}, 0).Glowing(0.6f));
  ParticleStyle slips = Chunks(kSlip, 36, {0.05f, 0.08f}, {1.2f, 2.8f});
  slips.radius = 0.25f;
  slips.coneDegrees = 70;
  slips.gravity = 3;
  slips.drag = 2;
  slips.life = {0.8f, 1.3f};
  slips.colors = {kOrange, kYellow, kWhite};
  object.Add<ParticleEmitter>(slips);
}

void AddGlint(SceneObject& object) {
  ParticleStyle glint = Sparks(3, {0.07f, 0.13f}, 0.05f);
  // A steady trickle on top of the first three, with no rateSeconds set to end it.
  glint.rate = 5;
  glint.radius = 0.16f;
  glint.life = {0.6f, 0.9f};
  // Starts from nothing, so each star swells and fades instead of popping up.
  glint.sizeOverLife = {0, 1, 0.6f, 0};
  object.Add<ParticleEmitter>(glint);
}

}  // namespace quillory
