#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace quillory {

class Animator;
class PrisonerController;

/// An inmate's animator. The graph has the int "MainState" (0 idle, 1 walk, 2 training, 3 asleep, 4 seated at
/// lunch) and the triggers "SaleStart", "SaleEnd", "Walk", "Sleep" (asleep at once) and "SitLunch".
class PrisonerAnimatorController : public Component {
 public:
  Link<PrisonerController> prisonerController;
  Link<Animator> npcAnimator;

  void SetAnimatorTo_Idle() const;
  void SetAnimatorTo_Walk() const;
  void SetAnimatorTo_Exercise() const;
  void SetAnimatorTo_Sleep() const;
  void SetAnimatorTo_InstantSleep() const;
  void SetAnimatorTo_SaleStart() const;
  void SetAnimatorTo_SaleEnd() const;
  void SetAnimatorTo_SitLunch() const;

 private:
  void SetMainState(int state, std::string_view name) const;
  void Trigger(std::string_view trigger, std::string_view name) const;
};

}  // namespace quillory
