#pragma once

#include "engine/scene/SceneObject.h"

namespace quillory {

class CheckInternet;

/// Over every other panel: the player can do nothing else until the network is back.
inline constexpr int kServicePanelOrder = 400;

/// Hidden, below the watchdog's object, which outlives the scene.
SceneObject& BuildNoInternetPanel(CheckInternet& watchdog);

}  // namespace quillory
