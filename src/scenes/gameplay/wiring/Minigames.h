#pragma once

#include "core/registry/ReferenceManager.h"
#include "scenes/gameplay/rooms/hall/LunchHall.h"

namespace quillory {

class MinigamesManager;

/// The lunch hall's games: a game point on every inmate, which opens the choice of games, the stake and result
/// panels, and the games themselves at their tables. Build it after the inmates. Returns the manager, whose slots the
/// other games fill.
MinigamesManager& BuildMinigames(SceneObject& root, ReferenceManager& registry, const LunchHall& hall);

}  // namespace quillory
