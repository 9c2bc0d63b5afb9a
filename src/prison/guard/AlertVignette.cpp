/*
 * Shows a red overlay on each step where a check is running and an arrest condition holds. The
 * guard's timer and controller reach it through the start and stop calls, which only set flags
 * that OnStep reads.
 */
#include "prison/guard/AlertVignette.h"

#include "core/panels/UICanvases.h"
#include "core/registry/ReferenceManager.h"
#include "core/state/GameConstants.h"
#include "engine/app/Log.h"
#include "prison/guard/PlayerBoundsChecker.h"

namespace quillory {

void AlertVignette::StartAlertCheck() {
  if (isDebug) Log::Error("/////////////////// Start Alert Check ///////////////////");
  triggerAlertCheck = true;
}

void AlertVignette::StartAlertCheck_LunchTimer() {
  triggerAlertCheck = true;
  triggerAlertLunchTimer = true;
}

void AlertVignette::StopAlertCheck() {
  if (isDebug) Log::Error("******************* Stop Alert Check *******************");
  triggerAlertCheck = false;
  triggerAlertLunchTimer = false;
  ShowOverlay(false);
}

bool AlertVignette::isAnyArrestConditionActive() const {
  // Written before the return, whose short circuit could otherwise skip it; the guard's inspection
  // reads this value at the cell front. During the lunch check it is false wherever the player is.
  GameConstants::isPlayerOutOfCell = !triggerAlertLunchTimer && !Registry().PlayerBoundsChecker->isPlayerInCell();
  return GameConstants::isCarpetOpen || GameConstants::isDirtPresent() || GameConstants::IsToolInHand() ||
         GameConstants::isPlayerOutOfCell;
}

void AlertVignette::OnStep() { ShowOverlay(triggerAlertCheck && isAnyArrestConditionActive()); }

void AlertVignette::ShowOverlay(bool shown) const {
  SceneObject& overlay = *Registry().UICanvases->alertCanvas;
  if (overlay.IsActiveSelf() != shown) overlay.SetActive(shown);
}

}  // namespace quillory
