#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace quillory {

/// Where a hand should be, in the world. A weight of 0 leaves it to the animation.
struct HandGoal {
  Vec3 position{0};
  Quat rotation;
  float positionWeight = 0;
  float rotationWeight = 0;
};

/// What a figure reaches for and looks at in this frame.
struct IkGoals {
  HandGoal leftHand;
  HandGoal rightHand;
  Vec3 lookAtPosition{0};
  float lookAtWeight = 0;
};

/// A component beside an animator with a rig. While enabled it is asked in every frame, once the clips are applied.
class IkListener {
 public:
  virtual void OnInverseKinematics(IkGoals& goals) = 0;

 protected:
  ~IkListener() = default;
};

/// The joints that inverse kinematics moves. Directions are those of the animator's object, which faces along z.
struct IkRig {
  struct Arm {
    Ref<Transform> shoulder;
    Ref<Transform> elbow;
    Ref<Transform> hand;
  };

  Arm leftArm;
  Arm rightArm;
  Ref<Transform> head;      ///< The face looks along its z.
  float maxHeadYaw = 70;    ///< Degrees either way from the forward of the head's parent.
  float maxHeadPitch = 40;  ///< Degrees up or down.

  void Solve(const IkGoals& goals, const Transform& body) const;
};

}  // namespace quillory
