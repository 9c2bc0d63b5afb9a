/*
 * Hangs door components on the hinges of the inmates' cells and of the hall, makes seats of the
 * dining places, and returns references to them, so that lunch and its guard work on the same
 * doors and seats.
 */
#include "scenes/gameplay/wiring/LunchFixtures.h"

#include "engine/animation/ClipPlayer.h"
#include "prison/lunch/LunchSitPos.h"
#include "prison/lunch/LunchSitPosManager.h"
#include "prison/lunch/PrisonerCellDoor.h"
#include "scenes/gameplay/wiring/GuardDoor.h"

namespace quillory {
namespace {

template <class Door>
Door& AddDoor(SceneObject& hinge, float openYaw) {
  auto& door = hinge.Add<Door>();
  door.doorAnimation = AddDoorSwing(hinge, openYaw);
  door.doorTransform = hinge.transform;
  door.openDoorYRotation = openYaw;
  door.closeDoorYRotation = 0;
  return door;
}

}  // namespace

LunchFixtures BuildLunchFixtures(const CellBlock& rooms, const LunchHall& hall) {
  LunchFixtures fixtures;
  for (size_t i = 0; i < rooms.inmateCells.size(); ++i) {
    // The index carries over from inmateCells to cellDoors, so both keep one order, by Trade;
    // cellDoors has room for five.
    fixtures.cellDoors[i] = AddDoor<PrisonerCellDoor>(*rooms.inmateCells[i].shell.doorHinge, kOpenDoorYaw);
  }
  fixtures.hallDoor = AddDoor<LunchCellDoor>(*hall.shell.doorHinge, kHallDoorOpenYaw);

  // Not on the tables, which are hidden outside lunch.
  auto& seats = hall.dining.group->Parent()->AddChild("Seats").Add<LunchSitPosManager>();
  for (const HallSeat& place : hall.dining.seats) {
    auto& seat = place.seat->object.Add<LunchSitPos>();
    // Read before the push, so it equals the seat's place in the list: 0, then 1.
    seat.posIndex = static_cast<int>(seats.allLunchSitPositions.size());
    seat.sitPos = place.seat;
    seats.allLunchSitPositions.push_back(seat);
  }
  fixtures.seats = seats;
  return fixtures;
}

}  // namespace quillory
