#pragma once

#include <vector>

#include "engine/scene/Scene.h"

namespace quillory {

/// Every scene of the game; it starts with the first.
std::vector<SceneDefinition> GameScenes();

}  // namespace quillory
