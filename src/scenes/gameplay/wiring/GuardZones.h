#pragma once

#include "core/registry/ReferenceManager.h"
#include "scenes/gameplay/rooms/CellBlock.h"

namespace quillory {

/// Where the guard looks away: inside the merchant's stall and inside the warehouse.
void BuildSafeZones(SceneObject& root, const ReferenceManager& registry, const CellBlock& rooms);

}  // namespace quillory
