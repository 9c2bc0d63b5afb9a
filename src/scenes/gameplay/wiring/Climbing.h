#pragma once

#include "core/registry/ReferenceManager.h"

namespace quillory {

/// The rope and the agility of the registry's player.
void BuildClimbing(SceneObject& root, ReferenceManager& registry);

}  // namespace quillory
