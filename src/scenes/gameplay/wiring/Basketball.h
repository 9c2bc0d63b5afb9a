#pragma once

#include "core/registry/ReferenceManager.h"
#include "scenes/gameplay/rooms/hall/LunchHall.h"

namespace quillory {

/// The ball on the hall's court, held before the player's eyes and thrown along his view, and the basket's net.
void BuildBasketball(SceneObject& root, ReferenceManager& registry, const LunchHall& hall);

}  // namespace quillory
