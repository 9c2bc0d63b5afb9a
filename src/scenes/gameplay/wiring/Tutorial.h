#pragma once

#include "core/registry/ReferenceManager.h"

namespace quillory {

struct CellBlock;

/// The objective chain and the guided tutorial: the objective panel under the clock, the tutorial's start and
/// completion panels, its steps, the tutorial camera on the player's head and the intro. Build it last: the steps
/// point at things all over the scene. Enters the chain and the tutorial in the registry.
void BuildTutorial(SceneObject& root, ReferenceManager& registry, const CellBlock& rooms);

}  // namespace quillory
