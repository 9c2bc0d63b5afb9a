#pragma once

#include "engine/scene/Component.h"

namespace quillory {

/// Keeps its object's forward axis on the player's view camera.
class SimpleLookAt : public Component {
 private:
  void OnStart() override;
  void OnFrame() override { transform.LookAt(target->Position()); }

  Ref<Transform> target;
};

}  // namespace quillory
