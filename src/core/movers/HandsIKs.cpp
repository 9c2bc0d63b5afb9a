/*
 * Raises the weights of the hand goals from 0 to 1 after a pause, so that the hands glide out of
 * their animation; the animator's callback reads the weights as they stand.
 */
#include "core/movers/HandsIKs.h"

namespace quillory {
namespace {

constexpr float kSecondsBeforeBlend = 1.5f;
constexpr float kBlendSeconds = 2.5f;

}  // namespace

void HandsIKs::ActivateIK() {
  DeactivateIK();
  CallAfter("ActivateIKNow", kSecondsBeforeBlend, [this] { ActivateIKNow(); });
}

void HandsIKs::DeactivateIK() {
  // Both stages must be stopped, since the pending call or the running tween would raise the
  // weights again.
  CancelAllCalls();
  blend.Kill();
  ikActive = false;
  positionWeight = rotationWeight = 0;
}

void HandsIKs::OnInverseKinematics(IkGoals& goals) {
  if (!ikActive) return;
  const auto goalAt = [this](const Transform& target) {
    return HandGoal{target.Position(), target.Rotation(), positionWeight, rotationWeight};
  };
  if (leftHandIK) goals.leftHand = goalAt(*leftHandIK);
  if (rightHandIK) goals.rightHand = goalAt(*rightHandIK);
}

void HandsIKs::ActivateIKNow() {
  ikActive = true;
  blend =
      Tween::Value(*this, 0.f, 1.f, kBlendSeconds, [this](float weight) { positionWeight = rotationWeight = weight; });
}

}  // namespace quillory
