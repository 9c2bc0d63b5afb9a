#pragma once

#include "scenes/gameplay/rooms/CellBlock.h"

namespace quillory {

class GuardController;

/// The patrol guard, hidden between his visits, with his ways to the player's cell and back.
GuardController& BuildPatrolGuard(SceneObject& root, const CellBlock& rooms);

}  // namespace quillory
