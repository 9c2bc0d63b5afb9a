#pragma once

#include "engine/animation/InverseKinematics.h"
#include "engine/scene/Component.h"

namespace quillory {

/// Turns a figure's head towards a target. It goes on the object that has the animator.
class LookAtIk : public Component, public IkListener {
 public:
  Ref<Transform> HEAD_IK;
  float lerpDuration = 2;  ///< Seconds that the head takes to turn either way.

  void IncreaseLookAtWeight() { blend.Restart(*this, Blend(0, 1)); }
  void DecreaseLookAtWeight() { blend.Restart(*this, Blend(1, 0)); }

 private:
  void OnEnable() override;
  void OnInverseKinematics(IkGoals& goals) override;

  Routine Blend(float start, float end);

  bool ikActive = true;
  float currentLookAtWeight = 0;
  RoutineSlot blend;
};

}  // namespace quillory
