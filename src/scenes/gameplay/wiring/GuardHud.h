#pragma once

#include "core/panels/UICanvases.h"

namespace quillory {

class GuardController;
class GuardTimerUICanvas;

/// The guard's countdown on the HUD, with its button for more time at `price` cash.
GuardTimerUICanvas& BuildGuardCountdown(UICanvases& canvases, int price);
/// The red overlay of the alert, hidden.
void BuildAlertOverlay(SceneObject& hud, UICanvases& canvases);
/// Tissues that fly from the middle of the screen to their count when the guard pays.
void BuildTissueBurst(SceneObject& hud, GuardController& guard);

}  // namespace quillory
