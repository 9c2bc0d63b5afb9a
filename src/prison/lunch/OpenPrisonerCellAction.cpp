/*
 * Pauses, swings the cell door open, pauses again, then sends the inmate, if the cell has one, to
 * lunch.
 */
#include "prison/lunch/OpenPrisonerCellAction.h"

#include "prison/inmates/PrisonerController.h"
#include "prison/lunch/PrisonerCellDoor.h"

namespace quillory {

Routine OpenPrisonerCellAction::OpenCell() {
  if (prePause > 0) co_await Seconds(prePause);
  prisonerCellDoor->OpenDoor(true);
  co_await Seconds(doorOpenPause);
  if (prisonerController) prisonerController->MoveToLunch();
}

}  // namespace quillory
