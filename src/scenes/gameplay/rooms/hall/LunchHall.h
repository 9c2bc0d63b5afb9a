#pragma once

#include "scenes/gameplay/rooms/hall/HallShell.h"

namespace quillory {

/// What the rules need of the lunch hall.
struct LunchHall {
  HallShell shell;
};

LunchHall BuildLunchHall(SceneObject& root);

}  // namespace quillory
