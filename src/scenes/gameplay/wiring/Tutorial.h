#pragma once

#include "core/registry/ReferenceManager.h"

namespace quillory {

/// The objective chain and the guided tutorial: the objective panel under the clock, the tutorial's start and
/// completion panels, the tutorial camera on the player's head and the intro. The chain and the steps are empty, and
/// the intro stays off while play skips the tutorial. Enters the chain and the tutorial in the registry.
void BuildTutorial(SceneObject& root, ReferenceManager& registry);

}  // namespace quillory
