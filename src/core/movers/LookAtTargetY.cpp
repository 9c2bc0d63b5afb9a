/*
 * Takes only the yaw from the direction to the target and eases or snaps to it in each frame.
 */
#include "core/movers/LookAtTargetY.h"

namespace quillory {

void LookAtTargetY::OnFrame() {
  constexpr float kLeastSquaredDistance = 0.001f;
  if (!target) return;
  const Vec3 direction = Flat(target->Position() - transform.Position());
  // Compares squares, so the limit is a horizontal gap of about 0.03.
  if (Dot(direction, direction) <= kLeastSquaredDistance) return;
  const Vec3 angles = transform.EulerAngles();
  const Quat wanted = Euler(angles.x, EulerAngles(LookRotation(direction)).y, angles.z);
  transform.SetRotation(rotationSpeed > 0 ? Slerp(transform.Rotation(), wanted, rotationSpeed * Time::Delta())
                                          : wanted);
}

}  // namespace quillory
