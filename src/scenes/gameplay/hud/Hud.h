#pragma once

#include "scenes/gameplay/hud/StatusDisplay.h"
#include "scenes/gameplay/hud/TopBar.h"

namespace quillory {

class ReferenceManager;

/// What others need of the HUD, beyond what `canvases` knows.
struct Hud {
  UICanvases& canvases;
  StatusDisplay status;
  TopBar topBar;
};

/// Everything on the screen during play. Enters its components in the registry.
Hud BuildHud(SceneObject& root, ReferenceManager& registry);

}  // namespace quillory
