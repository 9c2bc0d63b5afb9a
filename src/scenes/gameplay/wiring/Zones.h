#pragma once

#include "core/registry/ReferenceManager.h"

namespace quillory {

/// The boxes that tell where the registry's player is.
void BuildZones(SceneObject& root, ReferenceManager& registry);

}  // namespace quillory
