#pragma once

#include "engine/scene/Component.h"

namespace quillory {

/// Turns the merchant, upright, towards the player while the player is near.
class MerchantLookAt : public Component {
 public:
  Link<Transform> target;
  float detectionRange = 10;  ///< Metres.
  /// Each physics step turns him this times the step's seconds of the way; above 50 he swings past the player.
  float rotationSpeed = 5;

 private:
  void OnStep() override;
};

}  // namespace quillory
