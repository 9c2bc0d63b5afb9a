#pragma once

#include "core/registry/ReferenceManager.h"
#include "scenes/gameplay/hud/TopBar.h"

namespace quillory {

/// Where rewarded ads pay out: the free things on the corridor's bench, and the bank that the money bar opens.
void BuildRewards(SceneObject& root, ReferenceManager& registry, const TopBar& topBar);

}  // namespace quillory
