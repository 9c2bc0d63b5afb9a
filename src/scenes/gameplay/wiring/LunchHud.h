#pragma once

#include "core/panels/UICanvases.h"

namespace quillory {

class LunchTimerUICanvas;

/// The lunch countdown on the HUD, below the guard's, hidden.
LunchTimerUICanvas& BuildLunchCountdown(UICanvases& canvases);

}  // namespace quillory
