#pragma once

#include <array>

#include "scenes/gameplay/rooms/CellBlock.h"
#include "scenes/gameplay/rooms/hall/LunchHall.h"

namespace quillory {

class LunchCellDoor;
class LunchSitPosManager;
class PrisonerCellDoor;

/// What lunch shares with the inmates: their cell doors, the hall's door and its seats.
struct LunchFixtures {
  std::array<Ref<PrisonerCellDoor>, 5> cellDoors;  ///< By Trade.
  Ref<LunchCellDoor> hallDoor;
  Ref<LunchSitPosManager> seats;
};

LunchFixtures BuildLunchFixtures(const CellBlock& rooms, const LunchHall& hall);

}  // namespace quillory
