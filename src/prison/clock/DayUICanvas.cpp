/*
 * Finds the stretch of the day for an hour and lights its icon; Show compares addresses, so it
 * needs a status of this same strip.
 */
#include "prison/clock/DayUICanvas.h"

#include "engine/text/Label.h"
#include "engine/ui/Image.h"

namespace quillory {

const DayStatus& DayUICanvas::StatusAt(float timeOfDay) const {
  // Hours before the first start belong to the night: with morning at 5, 2 stays here.
  const DayStatus* latest = &nightStatus;
  for (const DayStatus* status : Statuses()) {
    if (timeOfDay >= status->statusStartTime) latest = status;
  }
  return *latest;
}

void DayUICanvas::Show(const DayStatus& status) const {
  for (const DayStatus* each : Statuses()) each->statusIconImg->color = each == &status ? activeColor : inActiveColor;
  dayStatusText->SetText(status.statusInstStr);
}

}  // namespace quillory
