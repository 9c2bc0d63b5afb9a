#pragma once

#include "scenes/gameplay/rooms/hall/HallTables.h"

namespace quillory {

class BossInteractable;

/// The boss in his armchair, with his speech bubbles. He is the object of the interaction point's parent.
BossInteractable& BuildBossFigure(SceneObject& root, const BossCorner& corner);

}  // namespace quillory
