#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "prison/loot/ItemScriptables.h"

namespace quillory {

/// A layer of the soil. A drop is drawn from the layer whose marker is nearest.
struct LayerData {
  Ref<Transform> LayerParent;
  std::vector<ItemScriptablesPtr> itemsToSpawn;  ///< All equally likely; never empty.
};

}  // namespace quillory
