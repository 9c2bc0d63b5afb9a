#pragma once

#include "scenes/gameplay/rooms/hall/HallShell.h"

namespace quillory {

/// The counter and the kitchen behind it, which nobody can walk into.
struct Servery {
  Ref<SceneObject> food;     ///< A static group: what is put out for lunch.
  Ref<Transform> chefSpot;   ///< Behind the clear middle of the counter.
  Ref<Transform> dinerSpot;  ///< Across the counter from the chef.
};

Servery BuildServery(SceneObject& hall, SceneObject& fixtures);

}  // namespace quillory
