#pragma once

#include "core/panels/UICanvases.h"

namespace quillory {

/// The joystick.
void BuildMovementControls(SceneObject& canvas, UICanvases& canvases);
/// The crosshair, and the action, climb, sleep and settings buttons.
void BuildActionControls(SceneObject& canvas, UICanvases& canvases);

}  // namespace quillory
