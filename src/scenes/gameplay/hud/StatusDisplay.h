#pragma once

#include "core/panels/UICanvases.h"

namespace quillory {

struct StatusDisplay {
  Ref<Label> energyText;
};

/// Clock, energy, backpack, depth gauge and boss item, as they are on the first morning.
StatusDisplay BuildStatusDisplay(SceneObject& canvas, UICanvases& canvases);

}  // namespace quillory
