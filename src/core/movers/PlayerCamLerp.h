#pragma once

#include "engine/scene/Component.h"

namespace quillory {

/// Glides the player's camera rig to a viewpoint and back, also while play is paused.
class PlayerCamLerp : public Component {
 public:
  Link<Transform> playerCamRoot;
  Link<Transform> playerCamRootDefaultPos;  ///< Remembers where to return to.
  float initialWait = 0;                    ///< Scaled seconds before the glide.
  float timeToLerp = 0;                     ///< Unscaled seconds.

  /// With `reset` this is the way back, and the pose that it starts from is not remembered.
  void LerpToPos(const Transform& newTarget, bool adoptRot, bool reset);
  /// Ends any glide.
  void ResetCamInstantly();
  void TriggerLerp() { allowLerp = true; }

 private:
  void OnFrame() override;

  Ref<const Transform> target;
  Vec3 initialPos;
  Quat initialRot;
  float t = 0;
  bool allowLerp = false;
  bool adoptRotation = false;
};

}  // namespace quillory
