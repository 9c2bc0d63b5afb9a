#pragma once

#include "core/panels/UICanvases.h"
#include "prison/decor/PurchaseUICanvas.h"

namespace quillory {

/// The offer of whatever is for sale under the crosshair, below it in the middle of the HUD. Hidden.
PurchaseUICanvas& BuildPurchasePanel(UICanvases& canvases);

}  // namespace quillory
