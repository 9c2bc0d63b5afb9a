#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace quillory {

class PrisonerCellDoor;
class PrisonerController;

/// One stop of the lunch guard's round: an inmate's cell, which he unlocks to send its inmate to the hall.
class OpenPrisonerCellAction : public Component {
 public:
  std::string actionName;
  Link<Transform> cellTarget;  ///< Where he stands, and which way he then faces.
  Link<PrisonerCellDoor> prisonerCellDoor;
  Ref<PrisonerController> prisonerController;  ///< None for an empty cell.
  float prePause = 0.15f;                      ///< Seconds before he unlocks the door.
  float doorOpenPause = 1;                     ///< Seconds between the door and the inmate stepping out.

  /// Unlocks the door and lets the inmate out, in the routine that awaits it.
  Routine OpenCell();
};

}  // namespace quillory
