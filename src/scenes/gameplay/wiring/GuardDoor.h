#pragma once

#include "scenes/gameplay/rooms/PlayerCell.h"

namespace quillory {

class CellDoorInteractable;
class Label;
class PlayerCellDoor;

struct CellDoor {
  PlayerCellDoor& door;
  CellDoorInteractable& knock;
};

/// The swinging door of the player's cell, which he knocks on to call the guard.
CellDoor BuildCellDoor(const PlayerCell& cell);

struct GuardBoard {
  SceneObject& board;  ///< Hidden while no countdown runs.
  Label& digits;
};

/// Shows the guard's countdown to the player in his cell. It belongs to `parent`, and hangs in the cell.
GuardBoard BuildGuardBoard(SceneObject& parent, const PlayerCell& cell);

}  // namespace quillory
