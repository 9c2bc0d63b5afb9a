/*
 * Turns and jolts the object frame by frame until the duration is spent. The jolts add up, since
 * nothing puts the pose back.
 */
#include "core/utilities/CameraCrashEffect.h"

#include "engine/math/Random.h"

namespace quillory {

Routine CameraCrashEffect::Tumble() {
  for (float elapsed = 0; elapsed < tumbleDuration;) {
    const float degrees = tumbleSpeed * Time::Delta();
    transform.Rotate({degrees, 0, degrees / 2});
    transform.Translate(Random().InsideUnitSphere() * shakeIntensity);
    elapsed += Time::Delta();
    co_await NextFrame();
  }
}

}  // namespace quillory
