#pragma once

#include "core/registry/ReferenceManager.h"

namespace quillory {

class Terrain;

/// What the registry's player finds in `earth`, and his backpack.
void BuildLoot(SceneObject& root, ReferenceManager& registry, Terrain& earth);

}  // namespace quillory
