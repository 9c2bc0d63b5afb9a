/*
 * Scales from the present size, so a release in mid-press carries on without a jump.
 */
#include "core/widgets/ButtonPressAnim.h"

namespace quillory {

Routine ButtonPressAnim::ChangeScale(Vec3 target) {
  const Vec3 start = transform.LocalScale();
  for (float elapsed = 0; elapsed < animationSpeed;) {
    transform.SetLocalScale(Lerp(start, target, elapsed / animationSpeed));
    elapsed += Time::Delta();
    co_await NextFrame();
  }
  // The loop stops short of the target, so this lands on it exactly.
  transform.SetLocalScale(target);
}

}  // namespace quillory
