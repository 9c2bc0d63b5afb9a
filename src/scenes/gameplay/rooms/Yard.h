#pragma once

#include "engine/scene/SceneObject.h"

namespace quillory {

/// The view from the cells' windows. Nobody can get there, so nothing in it collides.
void BuildYard(SceneObject& root);

}  // namespace quillory
