#pragma once

#include "core/registry/ReferenceManager.h"

namespace quillory {

/// The settings panel and the graphics tiers that it chooses from. Build the HUD, the rooms and the player first.
void BuildSettings(SceneObject& root, ReferenceManager& registry);

}  // namespace quillory
