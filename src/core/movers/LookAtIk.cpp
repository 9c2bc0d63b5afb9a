/*
 * Fades the weight of the head's goal in and out over `lerpDuration`, by default 2: half a second
 * into a fade-in it is 0.25.
 */
#include "core/movers/LookAtIk.h"

namespace quillory {

void LookAtIk::OnEnable() {
  currentLookAtWeight = 0;
  ikActive = false;
}

void LookAtIk::OnInverseKinematics(IkGoals& goals) {
  if (!ikActive || !HEAD_IK) return;
  goals.lookAtWeight = currentLookAtWeight;
  goals.lookAtPosition = HEAD_IK->Position();
}

Routine LookAtIk::Blend(float start, float end) {
  if (end > 0) ikActive = true;
  for (float elapsed = 0; elapsed < lerpDuration;) {
    elapsed += Time::Delta();
    currentLookAtWeight = Lerp(start, end, elapsed / lerpDuration);
    co_await NextFrame();
  }
  // Sets the exact end, also when a duration of 0 skips the loop.
  currentLookAtWeight = end;
  if (end == 0) ikActive = false;
}

}  // namespace quillory
