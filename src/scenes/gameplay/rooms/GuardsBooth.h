#pragma once

#include "scenes/gameplay/rooms/CellShell.h"

namespace quillory {

/// An office that can be looked into but not entered. `front` is the middle of its window.
CellShell BuildGuardsBooth(SceneObject& block, const Spot& front);

}  // namespace quillory
