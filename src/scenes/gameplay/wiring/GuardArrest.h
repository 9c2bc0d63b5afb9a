#pragma once

#include "core/registry/ReferenceManager.h"

namespace quillory {

class GuardController;

/// The camera that takes over from the player's eyes when he is arrested, and falls when he is struck.
void BuildArrestCamera(SceneObject& root, const ReferenceManager& registry, GuardController& guard);

}  // namespace quillory
