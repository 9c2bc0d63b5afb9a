#pragma once

#include "engine/scene/SceneObject.h"

namespace quillory {

struct GuardsPassage {
  Ref<SceneObject> roof;
  Ref<Transform> spawnSpot;   ///< Round the bend, where the player cannot see.
  Ref<Transform> cornerSpot;  ///< In the bend: the ways from here to the other two are straight.
  Ref<Transform> gateSpot;    ///< On the corridor's side of the gate.
};

/// The corridor's west wall, its gate and the passage behind it, which only guards can enter.
GuardsPassage BuildGuardsPassage(SceneObject& block);

}  // namespace quillory
