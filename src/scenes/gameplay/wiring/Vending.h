#pragma once

#include "scenes/gameplay/rooms/hall/LunchHall.h"
#include "scenes/gameplay/wiring/Consumables.h"

namespace quillory {

/// A vending machine for each consumable at the hall's spots, and the purchase panel that they offer their goods in.
/// Returns the machines' parent, which lunch shows and hides.
SceneObject& BuildVendingMachines(ReferenceManager& registry, const LunchHall& hall, const Consumables& consumables);

}  // namespace quillory
