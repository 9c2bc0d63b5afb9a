#pragma once

#include "core/registry/ReferenceManager.h"

namespace quillory {

struct CellBlock;
class ObjectiveController;
class TutorialManager;

/// Fills the objective chain from its table, and gives the tutorial a step for each of its first entries: the point
/// that the step unlocks, an arrow over it, its outline, the look of the camera and a pointer at the action button.
/// Every interaction point that the rules of its own do not lock and unlock is locked while a step runs.
void BuildTutorialSteps(SceneObject& root, SceneObject& tutorial, ReferenceManager& registry, const CellBlock& rooms,
                        ObjectiveController& chain, TutorialManager& manager);

}  // namespace quillory
