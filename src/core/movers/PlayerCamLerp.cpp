/*
 * Glides the camera rig from its pose at the call to a target: LerpToPos records the start and
 * schedules the trigger, and OnFrame then blends until the fraction reaches 1.
 */
#include "core/movers/PlayerCamLerp.h"

namespace quillory {

void PlayerCamLerp::LerpToPos(const Transform& newTarget, bool adoptRot, bool reset) {
  target = newTarget;
  initialPos = playerCamRoot->Position();
  initialRot = playerCamRoot->Rotation();
  if (!reset) playerCamRootDefaultPos->SetPose(*playerCamRoot);
  t = 0;
  adoptRotation = adoptRot;
  CallAfter("TriggerLerp", initialWait, [this] { TriggerLerp(); });
}

void PlayerCamLerp::ResetCamInstantly() {
  CancelAllCalls();
  allowLerp = false;
  playerCamRoot->SetPose(*playerCamRootDefaultPos);
}

void PlayerCamLerp::OnFrame() {
  if (!allowLerp) return;
  // A timeToLerp of 0 gives 1 at once, so the glide ends in its first frame without a division by
  // zero.
  t = timeToLerp > 0 ? t + Time::UnscaledDelta() / timeToLerp : 1;
  playerCamRoot->SetPosition(Lerp(initialPos, target->Position(), t));
  if (adoptRotation) playerCamRoot->SetRotation(Lerp(initialRot, target->Rotation(), t));
  if (t < 1) return;
  allowLerp = false;
  t = 0;
}

}  // namespace quillory
