/*
 * Draws all the offsets of a shake in advance, each swing roughly opposite the last, and then
 * eases from one to the next.
 */
#include "engine/tween/Shake.h"

#include "engine/math/Random.h"

namespace quillory {

ShakeTrack::ShakeTrack(const Shake& shake, float seconds, RandomStream& random) {
  const int swings = std::max(2, RoundToInt(static_cast<float>(shake.vibrato) * seconds));
  // Directions keep to the axes that shake, or a flat shake would lose strength to the one that does not.
  const Vec3 axes = glm::abs(glm::sign(shake.strength));
  Vec3 direction = Normalized(random.InsideUnitSphere() * axes);
  for (int swing = 0; swing < swings; ++swing) {
    const float fade = shake.fadesOut ? 1 - static_cast<float>(swing) / static_cast<float>(swings) : 1;
    offsets.push_back(direction * shake.strength * fade);
    const Vec3 aside = Normalized(ProjectOnPlane(random.InsideUnitSphere() * axes, direction));
    const float miss = Radians(random.Range(0.f, shake.randomness));
    // A miss of 0 turns straight back, and one of 90 degrees goes wholly aside.
    direction = Normalized(aside * std::sin(miss) - direction * std::cos(miss));
  }
  offsets.push_back(kZero);
}

Vec3 ShakeTrack::OffsetAt(float time) const {
  const float place = Clamp01(time) * static_cast<float>(offsets.size() - 1);
  // At time 1 the place is the last offset itself, which has no next; stepping back one blends
  // fully into it instead.
  const size_t index = std::min(static_cast<size_t>(place), offsets.size() - 2);
  return Lerp(offsets[index], offsets[index + 1], SmoothStep(0, 1, place - static_cast<float>(index)));
}

}  // namespace quillory
