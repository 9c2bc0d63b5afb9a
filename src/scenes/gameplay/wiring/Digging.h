#pragma once

#include "core/registry/ReferenceManager.h"

namespace quillory {

class RuntimeDig;
class Terrain;

/// After the player.
RuntimeDig& BuildDigging(SceneObject& root, ReferenceManager& registry, Terrain& terrain);

}  // namespace quillory
