/*
 * Plays one tween, or a sequence as a tween with steps. PlayTo turns a time into passes, Show
 * applies a moment within a pass and passes it on to the steps, and EndPass closes a pass and
 * calls back. Callbacks may pause, kill, complete or extend the tween, so its state is checked
 * again after them.
 */
#include "engine/tween/TweenState.h"

#include "engine/time/Clock.h"
#include "engine/time/Time.h"

namespace quillory::detail {

TweenState::TweenState(const Object& ownerObject, float passSeconds, Tween::Begin readStart)
    : owner(ownerObject),
      target(ownerObject),
      startFrame(Time::FrameCount()),
      seconds(std::max(0.f, passSeconds)),
      begin(std::move(readStart)) {}

void TweenState::PlayTo(double time) {
  elapsed = time;
  const double played = time - delay;
  if (played + Clock::kTolerance < 0) return;
  // A long frame may end several passes: with passes of 0.5 seconds, 1.2 seconds end two and show
  // 0.2 of the third.
  while (IsRunning() && !isPaused) {
    const double inPass = played - pass * seconds;
    if (inPass + Clock::kTolerance < seconds) return Show(inPass);
    EndPass();
    // Drops the time beyond the pass, or resuming would jump ahead by it.
    if (isPaused) elapsed = delay + pass * seconds;
    // Passes without length use up no time, so an endless run of them would never leave this loop.
    if (IsEndless() && seconds == 0) return;
  }
}

void TweenState::Complete() {
  if (!IsRunning() || std::exchange(isCompleting, true)) return;
  if (IsEndless()) passes = 1;
  pass = passes - 1;
  EndPass();
}

void TweenState::Kill() {
  isKilled = true;
  for (const Step& step : steps) step.tween->Kill();
}

void TweenState::KillOn(const Object& object) {
  if (target == &object) return Kill();
  for (const Step& step : steps) step.tween->KillOn(object);
}

void TweenState::AddStep(std::shared_ptr<TweenState> step, StepPlacing placing) {
  // `seconds` is the end of the longest step so far: after steps of 1 and 2 seconds joined
  // together, the next one appended starts at 2.
  const double start = placing == StepPlacing::WithLast && !steps.empty() ? steps.back().start : seconds;
  seconds = std::max(seconds, start + step->WholeSeconds());
  step->isStep = true;
  if (step->IsEndless()) step->passes = 1;
  steps.push_back({start, std::move(step)});
}

double TweenState::WholeSeconds() const { return delay + seconds * std::max(passes, 1); }

void TweenState::EndPass() {
  Show(seconds);
  if (!IsRunning()) return;
  isComplete = ++pass == passes;
  // A callback in onPass may complete the tween, which calls onComplete itself; reading isComplete
  // afterwards would call it twice.
  const bool wasLast = isComplete;
  if (!wasLast) {
    for (const Step& step : steps) step.tween->Rewind();
  }
  Call(onPass);
  if (wasLast) Call(onComplete);
}

void TweenState::Show(double time) {
  const bool isAtEnd = time >= seconds;
  // The end is tested first, which also avoids dividing by a length of 0.
  float linear = isAtEnd ? 1 : Clamp01(static_cast<float>(time / seconds));
  if (loop == Loop::Yoyo && pass % 2 == 1) linear = 1 - linear;

  // A tween that throws would do so every frame, so the first fault ends it.
  bool hasFailed = true;
  Guarded(*owner, [&] {
    if (begin) apply = std::exchange(begin, nullptr)();
    if (apply && IsRunning()) apply({Evaluate(ease, linear), linear});
    hasFailed = false;
  });
  if (hasFailed) Kill();

  for (size_t i = 0; i < steps.size() && IsRunning(); ++i) {
    // A copy, since a callback may add a step and move the others in memory.
    const Step step = steps[i];
    step.tween->PlayTo(time - step.start);
    if (isAtEnd && IsRunning()) step.tween->Complete();
  }
  if (IsRunning()) Call(onUpdate);
}

void TweenState::Rewind() {
  // The start value read at the first pass stays, and so does a kill.
  pass = 0;
  isCompleting = false;
  isComplete = false;
  for (const Step& step : steps) step.tween->Rewind();
}

void TweenState::Call(const Callbacks& callbacks) const {
  // A copy, for a callback may add another.
  for (const auto& callback : Callbacks(callbacks)) {
    if (IsAlive()) Guarded(*owner, callback);
  }
}

}  // namespace quillory::detail
