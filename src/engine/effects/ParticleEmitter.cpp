/*
 * Simulates particles in world space and writes them all into one mesh. At the end of a frame the
 * living ones age and fly, the expired are erased, and Emit then adds as many as have fallen due,
 * so that newcomers are first drawn at age 0. Build places a chunk or a square for each, with size
 * and tint read from its share of life. Enabling clears the particles and both counters, which
 * must restart together.
 */
#include "engine/effects/ParticleEmitter.h"

#include "engine/effects/Placing.h"

namespace quillory {
namespace {

// Faces -z, and so the eye once it is turned as the eye is.
Mesh UnitSquare() {
  Mesh square{.vertices = {}, .indices = {0, 1, 2, 0, 2, 3}};
  for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    square.vertices.push_back({.position = {uv - 0.5f, 0}, .normal = -kForward, .uv = uv, .color = {}});
  }
  return square;
}

}  // namespace

void ParticleEmitter::Build(Mesh& mesh, Vec3 /*eyePosition*/, Quat eyeRotation) const {
  static const Mesh kSquare = UnitSquare();
  for (const Particle& particle : particles) {
    // A chunk tumbles about its own axis; a square takes the eye's rotation and rolls in the plane
    // of the screen.
    const Quat rotation = style.chunk ? particle.Rotation() : eyeRotation * AngleAxis(particle.angle, kForward);
    const Color tint = particle.color * OverLife(style.tintOverLife, particle.age / particle.life);
    PlacePiece(mesh, style.chunk ? *style.chunk : kSquare, particle.position, rotation, SizeOf(particle), tint);
  }
}

void ParticleEmitter::OnEnable() {
  DynamicMesh::OnEnable();
  particles.clear();
  elapsed = 0;
  emitted = 0;
}

void ParticleEmitter::OnLateFrame() {
  const float seconds = Time::Delta();
  for (Particle& particle : particles) {
    particle.age += seconds;
    particle.Fly({style.gravity, style.drag, particle.floor}, seconds, SizeOf(particle) * 0.35f);
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });

  elapsed += seconds;
  // The total due since the start, not this frame's share, so fractions are not lost between
  // frames. With a burst of 5, a rate of 10 and 2 rateSeconds, 7 are due after 0.25 seconds and 25
  // from 2 seconds on.
  const int due = style.burst + int(style.rate * std::min(elapsed, style.rateSeconds));
  for (; emitted < due; ++emitted) Emit();
}

void ParticleEmitter::Emit() {
  Vec3 offset = random.InsideUnitSphere() * style.radius;
  for (int axis = 0; axis < 3; ++axis) offset[axis] += style.box[axis] * random.Range(-0.5f, 0.5f);

  Particle& particle = particles.emplace_back();
  particle.position = transform.Position() + transform.Rotation() * offset;
  particle.velocity = DrawDirection();
  particle.velocity *= style.speed.Draw(random);
  particle.spinAxis = Normalized(random.InsideUnitSphere());
  particle.spin = style.spin.Draw(random);
  if (random.Value() < 0.5f) particle.spin = -particle.spin;
  if (particle.spin != 0) particle.angle = random.Range(0.f, 360.f);
  particle.life = style.life.Draw(random);
  particle.size = style.size.Draw(random);
  particle.floor = particle.position.y < floor ? -kInfinity : floor;
  particle.color = DrawColor(style.colors, random);
}

// Evenly over the cap that the cone cuts from a sphere.
Vec3 ParticleEmitter::DrawDirection() {
  // Bands of equal height on a sphere have equal area, so the height is drawn evenly; an evenly
  // drawn angle would crowd the middle. A cone of 90 degrees gives 0 to 1, one of 180 gives -1 to
  // 1.
  const float along = random.Range(std::cos(Radians(style.coneDegrees)), 1.f);
  const float across = std::sqrt(std::max(1 - along * along, 0.f));
  const float around = random.Range(0.f, 2 * kPi);
  const Vec3 inCone{across * std::cos(around), along, across * std::sin(around)};
  return transform.Rotation() * FromToRotation(kUp, style.direction) * inCone;
}

float ParticleEmitter::SizeOf(const Particle& particle) const {
  return particle.size * OverLife(style.sizeOverLife, particle.age / particle.life);
}

}  // namespace quillory
