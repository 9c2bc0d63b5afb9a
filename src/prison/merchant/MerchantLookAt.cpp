/*
 * Turns the merchant a fraction of the way towards a target in range on each physics step.
 */
#include "prison/merchant/MerchantLookAt.h"

#include "engine/math/Math.h"

namespace quillory {

void MerchantLookAt::OnStep() {
  const Vec3 offset = target->Position() - transform.Position();
  if (Length(offset) > detectionRange) return;
  const Vec3 flat{offset.x, 0, offset.z};
  // The length is squared: below about 3 cm of horizontal distance there is no useful direction,
  // so he keeps his rotation.
  if (Dot(flat, flat) <= 0.001f) return;
  transform.SetRotation(Slerp(transform.Rotation(), LookRotation(flat), rotationSpeed * Time::Delta()));
}

}  // namespace quillory
