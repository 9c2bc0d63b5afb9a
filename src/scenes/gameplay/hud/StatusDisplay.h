#pragma once

#include "core/panels/UICanvases.h"

namespace quillory {

struct StatusDisplay {
  Ref<Label> energyText;
};

/// Clock, energy, backpack and depth gauge, as they are on the first morning. The boss item comes with the boss.
StatusDisplay BuildStatusDisplay(SceneObject& canvas, UICanvases& canvases);

}  // namespace quillory
