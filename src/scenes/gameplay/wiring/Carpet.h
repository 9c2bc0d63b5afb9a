#pragma once

#include "core/registry/ReferenceManager.h"

namespace quillory {

/// The carpet over the hole in the floor of the player's cell.
void BuildCarpet(SceneObject& cell, ReferenceManager& registry);

}  // namespace quillory
