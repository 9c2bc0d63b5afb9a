#pragma once

#include "engine/tween/Tween.h"

namespace quillory {

/// A tween made of others, each of which reads its start value when its turn comes. Give a step its delay and loops
/// before adding it; it runs on the sequence's time, and an endless one plays one pass. A sequence has no ease of its
/// own, and loops only by restarting.
///
///     Sequence(*this).Append(Tween::Jump(...)).Join(Tween::Rotate(...)).AppendInterval(0.2f).Then(...);
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(const Object& owner) : Tween(Custom(owner, 0, nullptr)) {}

  /// After everything added so far.
  Sequence Append(const Tween& step) const;
  /// Along with the step added last.
  Sequence Join(const Tween& step) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(std::function<void()> callback) const;

 private:
  Sequence Add(const Tween& step, detail::StepPlacing placing) const;
  Tween Interval(float seconds) const;
};

}  // namespace quillory
