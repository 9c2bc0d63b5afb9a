#pragma once

#include "core/panels/UICanvases.h"

namespace quillory {

/// The fade that covers the night, and the inmate who snores on it.
void BuildSleepScreen(SceneObject& hud, UICanvases& canvases);

}  // namespace quillory
