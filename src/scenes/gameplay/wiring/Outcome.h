#pragma once

#include "core/registry/ReferenceManager.h"

namespace quillory {

struct PlayerCell;

/// How a run ends, and what the cell has to read: the caught and escaped panels with the play-time clock, the ladder
/// at `ladderSpot` in the drain, and the letter and the stats board on the cell's back wall.
void BuildOutcome(SceneObject& root, ReferenceManager& registry, const PlayerCell& cell, Transform& ladderSpot);

}  // namespace quillory
