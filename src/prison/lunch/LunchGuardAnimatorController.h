#pragma once

#include "engine/scene/Component.h"

namespace quillory {

class Animator;
class LunchGuardController;

/// The lunch guard's animator, whose int "MainState" is 0 to stand and 1 to walk.
class LunchGuardAnimatorController : public Component {
 public:
  Link<Animator> npcAnimator;
  Link<LunchGuardController> lunchGuardController;

  void SetAnimatorTo_Idle() const;
  void SetAnimatorTo_Walk() const;
};

}  // namespace quillory
