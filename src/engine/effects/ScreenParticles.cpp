/*
 * Draws a burst of sprites without storing any particle. Paint works out each one's age from the
 * shared clock and seeds a stream from its number, and ParticleQuad derives place, size, colour
 * and angle from those two. The seed drawn on enabling must therefore hold until the next start,
 * or the particles would jump.
 */
#include "engine/effects/ScreenParticles.h"

namespace quillory {
namespace {

// Shares of a particle's life.
constexpr float kGrownAt = 0.15f;
constexpr float kScatteredAt = 0.5f;
constexpr float kLeavesAt = 0.4f;
constexpr float kFadesFrom = 0.7f;

constexpr float kSizeOnArrival = 0.6f;

Vec2 Turned(Vec2 point, float degrees) { return AngleAxis(degrees, kForward) * Vec3(point, 0); }

}  // namespace

// A particle is a function of its number and its age, so one that is never drawn costs nothing.
void ScreenParticles::Paint(const Rect& area, float /*pixelsPerUnit*/, std::vector<UiQuad>& quads) const {
  if (!loops && elapsed >= emitSeconds + lifeSeconds) return;
  std::optional<Vec2> goal;
  if (target) goal = rect.FromScreen(target->ScreenRect().Center());
  for (int i = 0; i < count; ++i) {
    const float sinceBirth = elapsed - emitSeconds * float(i) / float(count);
    // Lives completed so far, negative before birth. At 2.5 seconds since birth and 1.1 a life,
    // this is lap 2 at age 0.3.
    const int lap = FloorToInt(sinceBirth / lifeSeconds);
    if (lap < 0 || (lap > 0 && !loops)) continue;
    // Each particle gets a new number on each lap: with a count of 12, particle 3 on lap 2 uses
    // seed + 27.
    const RandomStream random(uint64_t(seed) + uint64_t(lap) * count + i);
    quads.push_back(ParticleQuad(area, goal, Repeat(sinceBirth, lifeSeconds), random));
  }
}

void ScreenParticles::OnEnable() {
  seed = NewEffectStream().Range(0, 1 << 30);
  elapsed = 0;
}

UiQuad ScreenParticles::ParticleQuad(const Rect& area, std::optional<Vec2> goal, float age, RandomStream random) const {
  const float share = age / lifeSeconds;
  const float unscattered = 1 - InverseLerp(0, kScatteredAt, share);
  // Fast at first, then slowing: a quarter through its life a particle has covered 1 - 0.5^3, or
  // 0.875, of its reach.
  const Vec2 reach{scatter.Draw(random) * (1 - std::pow(unscattered, 3.f)), 0};
  Vec2 center = area.At({random.Value(), random.Value()}) + drift * age;
  center += Turned(reach, random.Range(0.f, 360.f));
  float side = size.Draw(random) * SmoothStep(0, kGrownAt, share);
  Color tint = color * DrawColor(colors, random);
  if (goal) {
    const float pull = std::pow(InverseLerp(kLeavesAt, 1, share), 2.5f);
    center = Lerp(center, *goal, pull);
    side *= Lerp(1.f, kSizeOnArrival, pull);
  } else {
    tint.a *= SmoothStep(1, kFadesFrom, share);
  }

  float angle = spin.Draw(random) * age;
  if (random.Value() < 0.5f) angle = -angle;
  const Vec2 shape = sprite ? Vec2(sprite.texture->size) : Vec2(1);
  // The longer side becomes `side` and the shape is kept: a 200 by 100 sprite at side 60 has half
  // sizes of 30 and 15.
  const Vec2 half = shape * (side / 2 / std::max(shape.x, shape.y));
  UiQuad quad = UprightQuad({-half, half}, tint, sprite.texture);
  for (Vec2& corner : quad.corners) corner = center + Turned(corner, angle);
  return quad;
}

}  // namespace quillory
