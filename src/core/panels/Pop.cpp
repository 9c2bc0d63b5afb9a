/*
 * Builds the pop animations from two shared halves, one growing and one shrinking, each passing
 * through the swollen scale and chained on a single sequence. Each entry point first kills the
 * tweens already on the target, so that two animations do not fight over its scale.
 */
#include "core/panels/Pop.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"

namespace quillory::Pop {
namespace {

constexpr float kSwollenScale = 1.2f;
constexpr float kGrowSeconds = 0.35f;   ///< Between nothing and swollen.
constexpr float kSettleSeconds = 0.1f;  ///< Between swollen and its own size.
constexpr float kRestSeconds = 1.9f;
constexpr float kShrinkSeconds = 0.15f;

Sequence TakeOver(const Object& owner, Transform& target) {
  Tween::KillAll(target);
  Sequence sequence(owner);
  sequence.On(target);
  return sequence;
}

Sequence BeginIn(const Object& owner, Transform& target) {
  const Sequence sequence = TakeOver(owner, target);
  // Set at once, so the growth starts from nothing whatever scale an interrupted animation left
  // behind.
  target.SetLocalScale(0);
  return sequence.Append(Tween::Scale(owner, target, kSwollenScale, kGrowSeconds))
      .Append(Tween::Scale(owner, target, 1, kSettleSeconds));
}

Sequence AppendOut(const Sequence& sequence, const Object& owner, Transform& target) {
  return sequence.Append(Tween::Scale(owner, target, kSwollenScale, kSettleSeconds))
      .Append(Tween::Scale(owner, target, 0, kGrowSeconds));
}

}  // namespace

Tween In(const Object& owner, Transform& target) { return BeginIn(owner, target); }

Tween Out(const Object& owner, Transform& target) { return AppendOut(TakeOver(owner, target), owner, target); }

Tween InAndOut(const Object& owner, Transform& target) {
  // Takes 0.35 + 0.1 + 1.9 + 0.1 + 0.35 = 2.8 seconds in all.
  return AppendOut(BeginIn(owner, target).AppendInterval(kRestSeconds), owner, target);
}

Tween Shrink(const Object& owner, Transform& target) {
  Tween::KillAll(target);
  return Tween::Scale(owner, target, 0, kShrinkSeconds);
}

}  // namespace quillory::Pop
