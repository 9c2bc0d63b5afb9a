#pragma once

#include "art/sound/Sound.h"

// The doors, the bell and the furniture of a cell, and the warehouse's shutter.
namespace quillory::sounds {

Sound DoorOpen();
Sound DoorClose();
Sound DoorKnock();
/// Every door of the block unbolting at once at the start of a day: a heavy clank that rings round the hall over a
/// low swell.
Sound BlockUnlock();
/// A roller shutter's whole way up, and down.
Sound ShutterUp();
Sound ShutterDown();
Sound WarningBell();
Sound CarpetRoll();
Sound CarpetUnroll();
Sound ItemPlace();
Sound FurniturePlace();
Sound BoxToss();
Sound ToiletFlush();

}  // namespace quillory::sounds
