#pragma once

#include "core/registry/ReferenceManager.h"
#include "scenes/gameplay/rooms/CellBlock.h"
#include "scenes/gameplay/rooms/hall/LunchHall.h"
#include "scenes/gameplay/wiring/LunchFixtures.h"

namespace quillory {

/// The five inmates in their cells, each selling his upgrade, and the tissue rolls that pay them. The registry's
/// PrisonersManager lists them by Trade, as `lunchFixtures` lists their doors.
void BuildInmates(SceneObject& root, ReferenceManager& registry, const CellBlock& rooms, const LunchHall& hall,
                  const LunchFixtures& lunchFixtures);

}  // namespace quillory
