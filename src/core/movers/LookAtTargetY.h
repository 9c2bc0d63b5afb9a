#pragma once

#include "engine/scene/Component.h"

namespace quillory {

/// Turns its object about the vertical to face a target, and keeps its pitch and roll.
class LookAtTargetY : public Component {
 public:
  Ref<Transform> target;
  float rotationSpeed = 5;  ///< The share of the remaining turn made in a second; 0 snaps.

 private:
  void OnFrame() override;
};

}  // namespace quillory
