/*
 * Makes tweens and changes them through handles. The runner owns a tween's state and a handle only
 * watches it, so dropping a handle does not stop the tween. Each setter goes through Running, does
 * nothing once the tween has ended, and returns another handle to the same state for chaining. The
 * runner skips a tween in the frame it was made, so a chain of settings is complete before it
 * first plays.
 */
#include "engine/tween/Tween.h"

#include "engine/app/AppWide.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/TweenState.h"

namespace quillory {

Tween Tween::Custom(const Object& owner, float seconds, Begin begin) {
  auto started = std::make_shared<detail::TweenState>(owner, seconds, std::move(begin));
  Tween handle;
  // Taken first, as the next call gives the shared pointer away.
  handle.state = started;
  Service<TweenRunner>().Add(std::move(started));
  return handle;
}

void Tween::KillAll(const Object& target) { Service<TweenRunner>().KillOn(target); }

Tween Tween::Eased(Ease ease) const {
  if (const auto tween = Running()) tween->ease = ease;
  return *this;
}

Tween Tween::Delayed(float seconds) const {
  if (const auto tween = Running()) tween->delay = std::max(0.f, seconds);
  return *this;
}

Tween Tween::Unscaled() const {
  if (const auto tween = Running()) tween->isUnscaled = true;
  return *this;
}

Tween Tween::Looped(int passes, Loop loop) const {
  if (const auto tween = Running()) {
    // The count of finished passes is at least 1 when it is compared, so 0 would never be matched
    // and the tween would not end.
    tween->passes = passes == 0 ? 1 : passes;
    tween->loop = loop;
  }
  return *this;
}

Tween Tween::On(const Object& target) const {
  if (const auto tween = Running()) tween->target = target;
  return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
  if (const auto tween = Running()) tween->onUpdate.push_back(std::move(callback));
  return *this;
}

Tween Tween::OnPass(std::function<void()> callback) const {
  if (const auto tween = Running()) tween->onPass.push_back(std::move(callback));
  return *this;
}

Tween Tween::Then(std::function<void()> callback) const {
  if (const auto tween = Running()) tween->onComplete.push_back(std::move(callback));
  return *this;
}

bool Tween::IsRunning() const { return Running() != nullptr; }

void Tween::Pause() const {
  if (const auto tween = Running()) tween->isPaused = true;
}

void Tween::Resume() const {
  if (const auto tween = Running()) tween->isPaused = false;
}

void Tween::Kill() const {
  if (const auto tween = Running()) tween->Kill();
}

void Tween::Complete() const {
  if (const auto tween = Running()) tween->Complete();
}

std::shared_ptr<detail::TweenState> Tween::Running() const {
  auto tween = state.lock();
  // The state can outlast its tween until the runner clears it out, so a pointer that locks is not
  // enough.
  return tween && tween->IsRunning() ? tween : nullptr;
}

}  // namespace quillory
