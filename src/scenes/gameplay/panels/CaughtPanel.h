#pragma once

#include "prison/outcome/CaughtUICanvas.h"

namespace quillory {

/// The panel that ends an arrest, with its four reasons. `cashCost` is the price of keeping the tunnel.
CaughtUICanvas& BuildCaughtPanel(SceneObject& parent, int cashCost);

}  // namespace quillory
