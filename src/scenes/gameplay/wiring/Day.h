#pragma once

#include "core/registry/ReferenceManager.h"

namespace quillory {

/// The game's clock, and the sky that follows it.
void BuildDay(SceneObject& root, ReferenceManager& registry);

}  // namespace quillory
