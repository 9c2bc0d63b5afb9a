#pragma once

#include "prison/warehouse/WarehouseCanvasUI.h"

namespace quillory {

/// What the key in the chest opened, and where that is.
WarehouseCanvasUI& BuildWarehousePanel(SceneObject& parent);

}  // namespace quillory
