#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace quillory {

class Animator;
class GuardController;

/// The patrol guard's animator and which of his batons shows. The graph has the int "MainState" (0 idle, 1 walk,
/// 2 run) and the triggers "Arrest", "Give" and "GiveEnd".
class GuardAnimatorController : public Component {
 public:
  Link<GuardController> guardController;
  Link<Animator> npcAnimator;

  void SetAnimatorTo_Idle() const;
  void SetAnimatorTo_Walk() const;
  void SetAnimatorTo_Run() const;
  void SetAnimatorTo_GiveStart() const;
  void SetAnimatorTo_GiveEnd() const;
  void SetAnimatorTo_Arrest() const;

 private:
  void ShowOnly(const Ref<SceneObject>& baton, std::string_view state) const;
};

}  // namespace quillory
