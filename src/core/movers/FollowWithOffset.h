#pragma once

#include "engine/scene/Component.h"

namespace quillory {

/// Keeps its object at an offset from a target.
class FollowWithOffset : public Component {
 public:
  Ref<Transform> target;
  Vec3 offset{0, 2, -5};
  bool useLocalOffset = true;  ///< The offset turns with the target, but is not scaled with it.

 private:
  void OnLateFrame() override {
    if (target) transform.SetPosition(target->Position() + (useLocalOffset ? target->Rotation() * offset : offset));
  }
};

}  // namespace quillory
