#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace quillory {

/// Shows objects one after the other, at random intervals.
class ObjectActivator : public Component {
 public:
  std::vector<Ref<SceneObject>> objectsToActivate;
  float minDelay = 1;  ///< Seconds.
  float maxDelay = 3;

 private:
  void OnStart() override { StartRoutine(ActivateInTurn()); }

  Routine ActivateInTurn();
};

}  // namespace quillory
