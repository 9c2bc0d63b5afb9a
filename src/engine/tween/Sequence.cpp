/*
 * Builds a sequence by handing each step's shared state to the sequence's own, through Add; the
 * copies returned along a chain are all handles to the same sequence.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/TweenState.h"

namespace quillory {

Sequence Sequence::Append(const Tween& step) const { return Add(step, detail::StepPlacing::AfterAll); }
Sequence Sequence::Join(const Tween& step) const { return Add(step, detail::StepPlacing::WithLast); }
Sequence Sequence::AppendInterval(float seconds) const { return Append(Interval(seconds)); }

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
  return Append(Interval(0).Then(std::move(callback)));
}

Sequence Sequence::Add(const Tween& step, detail::StepPlacing placing) const {
  const auto sequence = Running();
  if (!sequence) {
    // A step is a running tween from the moment it is made, so without its sequence it would play
    // by itself.
    step.Kill();
  } else if (auto added = step.Running()) {
    sequence->AddStep(std::move(added), placing);
  }
  return *this;
}

Tween Sequence::Interval(float seconds) const {
  const auto sequence = Running();
  return sequence ? Custom(*sequence->owner, seconds, nullptr) : Tween();
}

}  // namespace quillory
