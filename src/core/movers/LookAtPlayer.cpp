/*
 * Turns its object part of the way in each physics step while the target is in range.
 */
#include "core/movers/LookAtPlayer.h"

namespace quillory {

void LookAtPlayer::OnStep() {
  if (!target) return;
  const Vec3 away = transform.Position() - target->Position();
  const Vec3 direction = Normalized(Flat(away));
  // The range counts height, the direction does not.
  if (Length(away) > detectionRange || direction == kZero) return;
  transform.SetRotation(Slerp(transform.Rotation(), LookRotation(direction), rotationSpeed * Time::kStep));
}

}  // namespace quillory
