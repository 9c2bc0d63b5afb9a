#pragma once

#include "core/registry/ReferenceManager.h"
#include "scenes/gameplay/rooms/CellBlock.h"

namespace quillory {

/// The patrol guard's rounds: his figure, the cell door, the countdowns, the alert, the safe zones and the arrest.
void BuildGuard(SceneObject& root, ReferenceManager& registry, const CellBlock& rooms);

}  // namespace quillory
