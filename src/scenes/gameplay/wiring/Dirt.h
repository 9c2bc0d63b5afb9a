#pragma once

#include "core/registry/ReferenceManager.h"
#include "scenes/gameplay/rooms/PlayerCell.h"

namespace quillory {

/// The pile beside the hole, the hands that carry it, the toilet that swallows it, and what flies on the way.
/// Build it after the tools: the pile's cap is worked out from the tool that their start step sets up.
void BuildDirt(SceneObject& root, ReferenceManager& registry, const PlayerCell& cell);

}  // namespace quillory
