#pragma once

#include "scenes/gameplay/rooms/Furnishing.h"

namespace quillory {

/// Hands that show the game's time on a dial of `radius` metres. They move, so `parent` must not be static.
void AddClockHands(SceneObject& parent, const Spot& hub, float radius);

}  // namespace quillory
