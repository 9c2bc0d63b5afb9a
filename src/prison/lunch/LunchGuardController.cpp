/*
 * Runs the lunch guard's round as a chain of routines and arrival callbacks.
 * TriggerOpenCellsRoutine resets the scene and starts OpenCells, which walks him to one inmate's
 * door at a time; the mover's OnReachEnd starts OpenThisCell, which raises isCurrentActionComplete
 * to let OpenCells go on. At the player's door a check decides between calling for an arrest and
 * OpenDoorAndLeave, which ends at his post. A mover holds one arrival callback, so a step that
 * waits for an arrival sets its own first.
 */
#include "prison/lunch/LunchGuardController.h"

#include "core/interaction/GameplayCanvas.h"
#include "core/movers/MoveOnPath.h"
#include "core/movers/MoveToTarget.h"
#include "core/panels/UICanvases.h"
#include "core/player/PlayerController.h"
#include "core/prefs/PrefsManager.h"
#include "core/registry/ReferenceManager.h"
#include "core/state/GameConstants.h"
#include "engine/app/Log.h"
#include "engine/math/Random.h"
#include "engine/tween/Tween.h"
#include "prison/guard/GuardManager.h"
#include "prison/guard/GuardRules.h"
#include "prison/guard/PlayerBoundsChecker.h"
#include "prison/guard/PlayerCellDoor.h"
#include "prison/inmates/PrisonerController.h"
#include "prison/lunch/LunchGuardAnimatorController.h"
#include "prison/lunch/LunchManager.h"
#include "prison/lunch/LunchSitPosManager.h"
#include "prison/lunch/OpenPlayerCellAction.h"
#include "prison/lunch/OpenPrisonerCellAction.h"
#include "prison/lunch/PrisonerCellDoor.h"
#include "prison/speech/Dialog.h"

namespace quillory {
namespace {

constexpr float kBeforeSpeaking = 0.5f;  ///< Seconds at the open door before he speaks or the cards show.
constexpr float kBeforeLeaving = 1.5f;   ///< Seconds after that before he walks to his post.

// Range leaves out its upper bound, so three lines give an index of 0, 1 or 2. An empty list has
// no index to pick and gives an empty string.
std::string AnyOf(const std::vector<std::string>& lines) {
  if (lines.empty()) return {};
  return lines[Random().Range(0, static_cast<int>(lines.size()))];
}

}  // namespace

void LunchGuardController::OnWake() {
  isDebug = GuardManager::isDebugActive;
  SendDebug("Awake");
}

void LunchGuardController::GetRefs() {
  isDebug = GuardManager::isDebugActive;
  guardManager = Registry().GuardManager;
  playerController = Registry().PlayerController;
  gameplayCanvas = Registry().GameplayCanvas;
  uiCanvases = Registry().UICanvases;
}

void LunchGuardController::SetAllPrisonerCellDoors(bool state) const {
  for (const Ref<OpenPrisonerCellAction>& action : allOpenPrisonerCellActions) {
    if (!action) continue;
    PrisonerCellDoor& door = *action->prisonerCellDoor;
    state ? door.OpenDoor(false) : door.CloseDoor(false);
  }
}

void LunchGuardController::CloseDoorsOfThoseHome() const {
  for (const Ref<OpenPrisonerCellAction>& action : allOpenPrisonerCellActions) {
    // A cell with no inmate linked is shut too; only an inmate marked as returning keeps his door
    // as it is.
    if (!action || (action->prisonerController && action->prisonerController->isReturningToCell)) continue;
    action->prisonerCellDoor->CloseDoor(false);
  }
}

void LunchGuardController::TriggerOpenCellsRoutine() {
  // Fetched here and not left to OnStart, since LunchTimer calls this straight after switching the
  // object on and guardManager is needed below.
  GetRefs();
  moveOnPath->ResetIt();
  moveToTarget->ResetIt();
  guardDialog->ResetDialog();
  TakeToSpawnPosition(*spawnPosition);
  guardManager->ResetGuardDataTo_ShortRound();
  guardManager->DisablePlayerDoorInteractable();
  Registry().PlayerBoundsChecker->StopChecking();
  SetAllPrisonerCellDoors(false);
  lunchManager->lunchCellDoor->OpenDoor(true);
  lunchManager->lunchSitPosManager->ResetAllSeats();
  lunchManager->ActivatePrimaryGuardAtLunch();
  // OpenCells counts with this field and not with a local, so it must be back at 0 first, or a
  // second round would begin past the last cell.
  currentPrisonerCellIndex = 0;
  openCells.Restart(*this, OpenCells());
}

Routine LunchGuardController::OpenCells() {
  for (; currentPrisonerCellIndex < static_cast<int>(allOpenPrisonerCellActions.size()); ++currentPrisonerCellIndex) {
    openPrisonerCellAction = allOpenPrisonerCellActions[currentPrisonerCellIndex];
    if (!openPrisonerCellAction) continue;
    // Cleared before the walk: the true left by the previous cell would otherwise end the wait
    // below at once, and he would be sent on without opening this door.
    isCurrentActionComplete = false;
    WalkTo(*openPrisonerCellAction->cellTarget, &LunchGuardController::OnReachingPrisonerCell);
    co_await Until([this] { return isCurrentActionComplete; });
    co_await NextFrame();
  }
  co_await NextFrame();
  WalkTo(*openPlayerCellAction->cellTarget, &LunchGuardController::OnReachingPlayerCell);
}

void LunchGuardController::WalkTo(const Transform& place, void (LunchGuardController::*onArrival)()) {
  moveToTarget->SetSpeed(walkSpeed);
  moveToTarget->OnReachEnd = [this, onArrival] { (this->*onArrival)(); };
  moveToTarget->MoveToThisTarget(place);
  animatorController->SetAnimatorTo_Walk();
}

void LunchGuardController::OnReachingPrisonerCell() {
  moveToTarget->OnReachEnd = nullptr;
  atTheCell.Restart(*this, OpenThisCell());
}

// The flag goes up only after the turn and action.OpenCell() have both run to their end, which
// keeps OpenCells from sending him on mid-opening.
Routine LunchGuardController::OpenThisCell() {
  OpenPrisonerCellAction& action = *openPrisonerCellAction;
  animatorController->SetAnimatorTo_Idle();
  const Tween turn = Tween::Rotate(*this, transform, action.cellTarget->Rotation(), rotateDuration);
  co_await turn;
  Routine opening = action.OpenCell();
  co_await opening;
  isCurrentActionComplete = true;
}

void LunchGuardController::OnReachingPlayerCell() {
  moveToTarget->OnReachEnd = nullptr;
  // This turn is not awaited, so the door opens and the check is made while he is still turning.
  Tween::Rotate(*this, transform, guardManager->cellDoorDir->Rotation(), rotateDuration);
  Registry().PlayerBoundsChecker->StopChecking();
  openPlayerCellAction->playerCellDoor->OpenDoor(true, false);
  // Being out of the cell is what lunch is for.
  const CaughtReason found = ReasonOf({.carpetOpen = GameConstants::isCarpetOpen,
                                       .toolInHand = GameConstants::IsToolInHand(),
                                       .dirtPresent = GameConstants::isDirtPresent()});
  // A safe zone outweighs whatever was found: with a tool in hand and isInSafeZone true he still
  // takes the peaceful way.
  if (found == CaughtReason::None || GameConstants::isInSafeZone) {
    return openDoorAndLeave.Restart(*this, OpenDoorAndLeave());
  }
  GameConstants::caughtReason = found;
  SendDebug(fmt::format("Guard : Reached : CellFront : Arrest Started : {}", NameOf(found)));
  animatorController->SetAnimatorTo_Idle();
  arrestStr = AnyOf(allArrestStrings);
  guardDialog->ShowHidePrimaryDialog(arrestStr, true, primaryDialogStayTime);
  guardManager->CallGuard_To_ArrestPlayer();
}

Routine LunchGuardController::OpenDoorAndLeave() {
  animatorController->SetAnimatorTo_Idle();
  lunchManager->ActivatePrimaryGuardAtLunch();
  co_await Seconds(kBeforeSpeaking);
  // One unset flag is enough to bring up the first-time steps: with 1, 1 and 0 he says no line,
  // and ShowLunchCards goes to the step still missing.
  const bool knowsLunch = PrefsManager::isLunchCardsShown == 1 && PrefsManager::isMeetTheBossCardsShown == 1 &&
                          PrefsManager::isLunchDirLineShown == 1;
  knowsLunch ? SayAReachLine() : lunchManager->ShowLunchCards();
  co_await Seconds(kBeforeLeaving);
  // This comes 1.5 seconds after he spoke, sooner than the default primaryDialogStayTime of 2, so
  // his line does not follow him down the path.
  guardDialog->HidePrimaryDialog();
  guardManager->playerCellDoor->SetPlayerBoundCollider(false);
  moveOnPath->SetSpeed(walkSpeed);
  moveOnPath->OnReachEnd = [this] { OnReachingPost(); };
  moveOnPath->MoveOnThisPath(*path_LeaveFromCell, false);
  animatorController->SetAnimatorTo_Walk();
}

void LunchGuardController::SayAReachLine() {
  reachCellStr = AnyOf(allReachStrings);
  guardDialog->ShowHidePrimaryDialog(reachCellStr, true, primaryDialogStayTime);
}

// Both ways to the post end here, by path from OpenDoorAndLeave or straight from
// LeaveFromCellDirectly, so the handlers of both movers are cleared.
void LunchGuardController::OnReachingPost() {
  moveOnPath->OnReachEnd = nullptr;
  moveToTarget->OnReachEnd = nullptr;
  animatorController->SetAnimatorTo_Idle();
  Tween::Rotate(*this, transform, lunchStandbyPosition->Rotation(), rotateDuration);
}

void LunchGuardController::LeaveFromCellDirectly() {
  moveToTarget->SetSpeed(walkSpeed);
  moveToTarget->OnReachEnd = [this] { OnReachingPost(); };
  moveToTarget->MoveToThisTarget(*lunchStandbyPosition);
  animatorController->SetAnimatorTo_Walk();
}

void LunchGuardController::PatrolOnPath(const SceneObject& path, bool loop) {
  moveOnPath->SetSpeed(walkSpeed);
  moveOnPath->MoveOnThisPath(path, loop);
  animatorController->SetAnimatorTo_Walk();
}

void LunchGuardController::ReadyGuardForTesting() const { PrefsManager::timeOfDay = lunchDebugTimeOfDay; }

void LunchGuardController::SetPosition(const Transform& place) const { transform.SetPose(place); }

void LunchGuardController::SendDebug(std::string_view text) const {
  if (isDebug) Log::Error("Lunch Guard Controller : {}", text);
}

}  // namespace quillory
