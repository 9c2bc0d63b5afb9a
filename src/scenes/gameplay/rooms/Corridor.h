#pragma once

#include "engine/scene/SceneObject.h"

namespace quillory {

/// The walk before the player's cell.
void BuildCorridor(SceneObject& block);

}  // namespace quillory
