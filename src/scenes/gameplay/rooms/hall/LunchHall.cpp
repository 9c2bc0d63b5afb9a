#include "scenes/gameplay/rooms/hall/LunchHall.h"

namespace quillory {

LunchHall BuildLunchHall(SceneObject& root) { return {.shell = BuildHallShell(root.AddChild("LunchHall"))}; }

}  // namespace quillory
