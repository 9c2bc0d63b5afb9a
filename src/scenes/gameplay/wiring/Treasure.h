#pragma once

#include "core/registry/ReferenceManager.h"

namespace quillory {

struct Warehouse;

/// The chest buried under the cell, the warehouse that its key opens, the cut-scene between them and the panel after.
void BuildTreasure(SceneObject& root, ReferenceManager& registry, const Warehouse& warehouse);

}  // namespace quillory
