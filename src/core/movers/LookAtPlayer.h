#pragma once

#include "engine/scene/Component.h"

namespace quillory {

/// Turns a sign or a speech bubble to be read from a target nearby: its forward axis points away from the target.
class LookAtPlayer : public Component {
 public:
  Ref<Transform> target;
  float detectionRange = 10;  ///< Metres.
  float rotationSpeed = 5;    ///< The share of the remaining turn made in a second.

 private:
  void OnStep() override;
};

}  // namespace quillory
