/*
 * Plays a payment as one tween sequence: the holder rises, the rolls jump to the target in turn,
 * the holder sinks and the handler is called. The resting poses are recorded on waking and
 * restored at each start, so a sequence cut short leaves nothing displaced. The handler must be
 * set before the start, because a start that lacks rolls, holder or target calls it at once.
 */
#include "prison/trade/PayAnimManager.h"

#include <algorithm>

#include "core/registry/ReferenceManager.h"
#include "core/sound/SoundManager.h"

namespace quillory {

void PayAnimManager::OnWake() {
  for (const Ref<Transform>& roll : objectsToJump) {
    // Stored in the order of `objectsToJump`, because ResetPositions pairs them by index; that
    // list must not grow or be reordered afterwards.
    initialObjectPositions.push_back(roll->LocalPosition());
    initialObjectRotations.push_back(roll->LocalRotation());
  }
  if (parentTransform) initialParentPosition = parentTransform->LocalPosition();
}

void PayAnimManager::StartPaySequence(int count, const Ref<Transform>& target) {
  if (objectsToJump.empty() || !target || !parentTransform) return Complete();
  // A price of 12 with a cap of 5 and three rolls gives 3. A count of 0 or less throws none, and
  // the holder just rises and sinks.
  const int rolls = std::clamp(std::min(maxAnimCostCount, count), 0, static_cast<int>(objectsToJump.size()));
  ResetPositions(rolls);

  Transform& holder = *parentTransform;
  jumpSequence = Sequence(*this).Append(
      Tween::LocalMove(*this, holder, parentTargetPosition, parentMoveUpDuration).Eased(moveEase));
  // Read once, so the rolls do not follow a target that moves later.
  const Vec3 to = target->Position();
  for (int i = 0; i < rolls; ++i) {
    Transform& roll = *objectsToJump[static_cast<size_t>(i)];
    // One roll takes its jump and its pause, 1.2 s by default; three take 3.6 s, or 4.1 s with the
    // holder's rise and fall.
    jumpSequence = jumpSequence
                       .AppendCallback([] {
                         if (ReferenceManager::Instance) Registry().SoundManager->PlayItemGrabSound();
                       })
                       .Append(Tween::Jump(*this, roll, to, jumpPower, numJumps, jumpDuration).Eased(jumpEase))
                       .Join(Tween::LocalSpin(*this, roll, GetRandomRotation(), jumpDuration))
                       .AppendCallback([&roll] { roll.object.SetActive(false); })
                       .AppendInterval(delayBetweenJumps);
  }
  jumpSequence =
      jumpSequence
          .Append(Tween::LocalMove(*this, holder, initialParentPosition, parentMoveDownDuration).Eased(moveEase))
          .AppendCallback([&holder] {
            // Hidden before the handler runs, so that a new payment started there can show the
            // holder again.
            holder.object.SetActive(false);
            Complete();
          });
}

void PayAnimManager::ResetPositions(int count) {
  // Killed first, or the old sequence would go on moving what is put back here.
  jumpSequence.Kill();
  parentTransform->SetLocalPosition(initialParentPosition);
  parentTransform->object.SetActive(true);
  for (size_t i = 0; i < objectsToJump.size(); ++i) {
    Transform& roll = *objectsToJump[i];
    roll.SetLocalPosition(initialObjectPositions[i]);
    roll.SetLocalRotation(initialObjectRotations[i]);
    roll.object.SetActive(static_cast<int>(i) < count);
  }
}

Vec3 PayAnimManager::GetRandomRotation() {
  return {spins.Range(0.f, 360.f), spins.Range(0.f, 360.f), spins.Range(0.f, 360.f)};
}

void PayAnimManager::Complete() {
  // Copied first: the handler may set another.
  const std::function<void()> handler = static_cast<const std::function<void()>&>(OnPaySequenceComplete);
  if (handler) handler();
}

}  // namespace quillory
