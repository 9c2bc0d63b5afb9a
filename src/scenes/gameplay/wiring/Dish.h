#pragma once

#include "engine/scene/SceneObject.h"

namespace quillory {

/// Puts food on the cell's `plate`, and lets the player eat it.
void BuildDish(SceneObject& root, SceneObject& plate);

}  // namespace quillory
