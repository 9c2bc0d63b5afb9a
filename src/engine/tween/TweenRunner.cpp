#include "engine/tween/TweenRunner.h"

#include "engine/time/Time.h"
#include "engine/tween/TweenState.h"

namespace quillory {

void TweenRunner::KillOn(const Object& target) {
  for (const auto& tween : tweens) tween->KillOn(target);
}

void TweenRunner::Tick() {
  // Callbacks add to the list meanwhile. What starts in this frame has had none of its time.
  for (size_t i = 0, count = tweens.size(); i < count; ++i) {
    detail::TweenState& tween = *tweens[i];
    if (tween.isStep || tween.isPaused || tween.startFrame == Time::FrameCount()) continue;
    const float delta = tween.isUnscaled ? Time::UnscaledDelta() : Time::Delta();
    if (delta > 0) tween.PlayTo(tween.elapsed + delta);
  }
  std::erase_if(tweens, [](const auto& tween) { return tween->isStep || !tween->IsRunning(); });
}

}  // namespace quillory
