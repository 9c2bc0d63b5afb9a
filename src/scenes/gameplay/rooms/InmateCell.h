#pragma once

#include <vector>

#include "scenes/gameplay/rooms/CellShell.h"

namespace quillory {

enum class Trade { ToolMaker, Cook, BodyBuilder, Tailor, Runner };

/// The spots are on the floor and face the way that whoever stands there looks.
struct InmateCell {
  CellShell shell;
  Ref<Transform> idleSpot;
  Ref<Transform> trainingSpot;
  Ref<Transform> sellSpot;  ///< Just inside the bars beside the door, which stays shut while he sells through them.
  Ref<Transform> bedside;
  Ref<Transform> mattress;  ///< The middle of its top; forward is towards the feet.
  std::vector<Ref<Transform>> walk;
};

/// `front` is the middle of its door.
InmateCell BuildInmateCell(SceneObject& block, Trade trade, const Spot& front);

}  // namespace quillory
