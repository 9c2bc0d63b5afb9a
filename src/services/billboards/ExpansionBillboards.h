#pragma once

#include "engine/scene/Ref.h"

namespace quillory {

class SceneObject;

/// The billboards that hang once the player's cell has reached an expansion.
struct ExpansionBillboards {
  int expansionNo = 0;
  Ref<SceneObject> billboardGroup;
};

}  // namespace quillory
