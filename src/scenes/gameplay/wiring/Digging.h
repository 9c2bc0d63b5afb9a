#pragma once

#include "core/registry/ReferenceManager.h"

namespace quillory {

class RuntimeDig;
class Terrain;

/// After the player, and ahead of the tools, which tell it their size as they start.
RuntimeDig& BuildDigging(SceneObject& root, ReferenceManager& registry, Terrain& terrain);

}  // namespace quillory
