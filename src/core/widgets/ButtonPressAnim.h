#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace quillory {

/// Shrinks its object while a finger is down on it.
class ButtonPressAnim : public Component, public PointerListener {
 public:
  Vec3 pressedScale{0.85f};
  Vec3 normalScale = kOne;
  float animationSpeed = 0.1f;  ///< Scaled seconds for one change, so nothing moves while the game is paused.

  void ScaleTo(Vec3 target) { change.Restart(*this, ChangeScale(target)); }

 private:
  void OnEnable() override { transform.SetLocalScale(normalScale); }
  void OnPointerDown(const Pointer&) override { ScaleTo(pressedScale); }
  void OnPointerUp(const Pointer&) override { ScaleTo(normalScale); }

  Routine ChangeScale(Vec3 target);

  RoutineSlot change;
};

}  // namespace quillory
