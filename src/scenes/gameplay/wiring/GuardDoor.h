#pragma once

#include "scenes/gameplay/rooms/PlayerCell.h"

namespace quillory {

class CellDoorInteractable;
class ClipPlayer;
class Label;
class PlayerCellDoor;

struct CellDoor {
  PlayerCellDoor& door;
  CellDoorInteractable& knock;
};

/// "Open" and "Close" for a door on `hinge`, shut at a local yaw of 0. It swings a little past and settles, as heavy
/// bars do.
ClipPlayer& AddDoorSwing(SceneObject& hinge, float openYaw);

/// The swinging door of the player's cell, which he knocks on to call the guard.
CellDoor BuildCellDoor(const PlayerCell& cell);

struct GuardBoard {
  SceneObject& board;  ///< Hidden while no countdown runs.
  Label& digits;
};

/// Shows the guard's countdown to the player in his cell. It belongs to `parent`, and hangs in the cell.
GuardBoard BuildGuardBoard(SceneObject& parent, const PlayerCell& cell);

}  // namespace quillory
