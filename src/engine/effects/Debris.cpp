/*
 * Moves debris by the average of its old and new velocity, then lets it bounce off the floor.
 */
#include "engine/effects/Debris.h"

namespace quillory {
namespace {

constexpr float kKeptAlongFloor = 0.6f;

}  // namespace

void Debris::Fly(const Flight& flight, float seconds, float clearance) {
  const Vec3 before = velocity;
  velocity = (velocity + kDown * flight.gravity * seconds) * std::exp(-flight.drag * seconds);
  position += (before + velocity) / 2.f * seconds;
  angle += spin * seconds;

  const float lowest = flight.floor + clearance;
  // Debris already rising is left alone, or its bounce would be turned downwards again.
  if (position.y >= lowest || velocity.y >= 0) return;
  position.y = lowest;
  // With a bounce of 0.3, falling at 5 becomes rising at 1.5.
  velocity *= Vec3(kKeptAlongFloor, -flight.bounce, kKeptAlongFloor);
  spin *= kKeptAlongFloor;
}

}  // namespace quillory
