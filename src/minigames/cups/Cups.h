#pragma once

#include <vector>

#include "engine/input/PressListener.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace quillory {

class Outline;

/// One cup of the shell game. Pressed while it may be picked, it is the player's pick.
class Cups : public Component, public PressListener {
 public:
  bool haveBall = false;
  bool hasLifted = false;
  bool canInteract = false;
  int currentAnchorIndex = 0;  ///< The anchor it stands on.

  float liftHeight = 0.2f;  ///< Metres.
  float liftDuration = 0.5f;
  Quat liftRotation;     ///< The tilt of its wiggle when it is turned up.
  Quat currentRotation;  ///< At rest.
  float liftrotationDur = 0.2f;
  float posDuration = 0.5f;  ///< Of each way of the idle sway.
  float posDelay = 0;
  float lateralArc = 0.2f;  ///< Metres aside from the straight way that a swap takes it, so that cups pass each other.

  Link<Outline> cupOutline;
  Tween tween;  ///< The idle sway.

  // Its last move.
  Vec3 startPos{0};
  Vec3 endPos{0};
  Vec3 midPosition{0};
  std::vector<Vec3> waypoints;
  Vec3 direction{0};
  Vec3 lateral{0};
  Vec3 upTarget{0};
  Vec3 downTarget{0};
  Vec2 mouseDownPosition{0};

  /// Along a curve that bulges to the cup's left of the way, in `duration` seconds.
  Tween MoveToAnchor(Vec3 targetAnchor, float duration);
  void LiftGlassUp();
  void LiftGlassDown();
  /// Lifts it with a wiggle; whether the ball is under it.
  bool RevealResult();
  void AnimateIdleGlass();
  void StopIdleRotation();
  void Initialize();
  int GetGlassIndex() const { return currentAnchorIndex; }
  void SetGlassIndex(int index) { currentAnchorIndex = index; }
  void SetOutline(bool shown, Color color) const;

 private:
  void OnPressStart() override;
};

}  // namespace quillory
