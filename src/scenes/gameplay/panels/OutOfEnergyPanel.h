#pragma once

#include "prison/energy/OutOfEnergyCanvas.h"

namespace quillory {

/// `price` is the cash that its button asks for a refill.
OutOfEnergyCanvas& BuildOutOfEnergyPanel(SceneObject& parent, int price);

}  // namespace quillory
