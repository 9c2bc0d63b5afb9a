#pragma once

#include "core/registry/ReferenceManager.h"

namespace quillory {

struct PlayerCell;

/// The tools of the table, the arms of the registry's player, and the bed as their hiding place.
void BuildTools(SceneObject& root, ReferenceManager& registry, const PlayerCell& cell);

}  // namespace quillory
