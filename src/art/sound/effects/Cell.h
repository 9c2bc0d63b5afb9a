#pragma once

#include "art/sound/Sound.h"

// The door, the bell and the furniture of a cell.
namespace quillory::sounds {

Sound DoorOpen();
Sound DoorClose();
Sound DoorKnock();
Sound WarningBell();
Sound CarpetRoll();
Sound CarpetUnroll();
Sound ItemPlace();
Sound FurniturePlace();
Sound BoxToss();
Sound ToiletFlush();

}  // namespace quillory::sounds
