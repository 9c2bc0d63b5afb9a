#pragma once

#include "engine/animation/InverseKinematics.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace quillory {

/// Lays a figure's hands on two targets. It goes on the object that has the animator.
class HandsIKs : public Component, public IkListener {
 public:
  /// A hand without a target is left to its animation.
  Ref<Transform> leftHandIK;
  Ref<Transform> rightHandIK;
  bool ikActive = true;
  float positionWeight = 1;
  float rotationWeight = 1;

  /// Lets go now; after a moment the hands move slowly to their targets.
  void ActivateIK();
  void DeactivateIK();

 private:
  void OnInverseKinematics(IkGoals& goals) override;

  void ActivateIKNow();

  Tween blend;
};

}  // namespace quillory
