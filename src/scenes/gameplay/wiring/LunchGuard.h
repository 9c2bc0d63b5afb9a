#pragma once

#include <array>

#include "core/registry/ReferenceManager.h"
#include "scenes/gameplay/rooms/CellBlock.h"
#include "scenes/gameplay/rooms/hall/LunchHall.h"
#include "scenes/gameplay/wiring/LunchFixtures.h"

namespace quillory {

class LunchGuardController;
class PrisonerController;

/// The inmates, by Trade; an empty one leaves his cell to be unlocked for nobody.
using Inmates = std::array<Ref<PrisonerController>, 5>;

/// The lunch guard, hidden until he sets out from the hall, with his round of the cells, his lines and his post.
LunchGuardController& BuildLunchGuard(SceneObject& root, ReferenceManager& registry, const CellBlock& rooms,
                                      const LunchHall& hall, const LunchFixtures& fixtures, const Inmates& inmates);

}  // namespace quillory
