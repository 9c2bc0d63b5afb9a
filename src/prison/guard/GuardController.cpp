/*
 * Runs the guard's visit as a chain of movements whose end handlers start the next stage. He walks
 * to the cell front, inspects, and then arrests the player, opens the door for a sale or leaves.
 * When he is gone he is hidden, the kind of the next visit is chosen and the timer is set again.
 * The handlers are shared state: a stage that breaks off a movement has to clear or replace them,
 * or the old stage would go on. Normal and short rounds alternate, and only a normal one by day
 * leads to a sale.
 */
#include "prison/guard/GuardController.h"

#include "core/interaction/GameplayCanvas.h"
#include "core/movers/MoveOnPath.h"
#include "core/movers/MoveToTarget.h"
#include "core/panels/UICanvases.h"
#include "core/player/PlayerController.h"
#include "core/prefs/PrefsManager.h"
#include "core/registry/ReferenceManager.h"
#include "core/save/SaveData.h"
#include "core/state/GameConstants.h"
#include "engine/app/Log.h"
#include "engine/math/Random.h"
#include "engine/tween/Tween.h"
#include "prison/guard/AlertVignette.h"
#include "prison/guard/GuardAnimatorController.h"
#include "prison/guard/GuardInteractable.h"
#include "prison/guard/GuardManager.h"
#include "prison/guard/GuardTimer.h"
#include "prison/guard/PlayerBoundsChecker.h"
#include "prison/guard/PlayerCellDoor.h"
#include "prison/inmates/PrisonersManager.h"
#include "prison/speech/Dialog.h"

namespace quillory {
namespace {

const std::string& AnyOf(const std::vector<std::string>& lines) {
  // Static, because the function returns a reference that has to outlive the call. For a list with
  // entries the reference points into the caller's vector.
  static const std::string kNothing;
  if (lines.empty()) return kNothing;
  return lines[Random().Range(0, static_cast<int>(lines.size()))];
}

}  // namespace

void GuardController::OnWake() { GetRefs(); }

// He starts each appearance with empty hands; the animation setters then show the right baton.
void GuardController::OnEnable() {
  tissueBoxes->SetActive(false);
  for (const auto* baton : {&batonWalk, &batonArrest, &batonIdle, &batonIdleGive}) (*baton)->SetActive(false);
  SetOnRound(false);
  reachedCellFront = false;
}

// Called again at the start of a visit, an arrest and a reset, so that these work with what the
// registry holds at that moment.
void GuardController::GetRefs() {
  isDebug = GuardManager::isDebugActive;
  guardManager = Registry().GuardManager;
  playerController = Registry().PlayerController;
  gameplayCanvas = Registry().GameplayCanvas;
  uiCanvases = Registry().UICanvases;
}

void GuardController::SetOnRound(bool onRound) {
  isGuardOnRound = onRound;
  GameConstants::isGuardOnRound = onRound;
}

void GuardController::WalkToPlayerCell() {
  GetRefs();
  SetOnRound(true);
  // A visit cut short by the app's end is forgotten: the next start waits a whole normal round.
  guardManager->ResetGuardDataTo_NormalRound();
  SetPosition(*spawnPosition);
  guardDialog->ResetDialog();
  guardManager->DisablePlayerDoorInteractable();
  // The bounds are watched only during the walk in; OnReachingCellFront ends it.
  Registry().PlayerBoundsChecker->StartChecking(false);
  moveOnPath->SetSpeed(walkSpeed);
  moveOnPath->OnReachEnd = [this] { OnReachingCellFront(); };
  moveOnPath->MoveOnThisPath(*path_ToCellFront, false);
  animatorController->SetAnimatorTo_Walk();
  if (guardState == GuardState::ShortRound) Registry().PrisonersManager->OnGuardArrived();
}

// Picks the outcome in order: something found in a safe zone makes him leave, something found
// elsewhere means an arrest, and with nothing found a short round or night ends the visit. What
// remains is a normal round by day, which opens the sale.
void GuardController::OnReachingCellFront() {
  reachedCellFront = true;
  moveOnPath->OnReachEnd = nullptr;
  Tween::Rotate(*this, transform, guardManager->cellDoorDir->Rotation(), rotateDuration);
  Registry().PlayerBoundsChecker->StopChecking();

  const CaughtReason found = ReasonOf({.carpetOpen = GameConstants::isCarpetOpen,
                                       .toolInHand = GameConstants::IsToolInHand(),
                                       .dirtPresent = GameConstants::isDirtPresent(),
                                       .outOfCell = GameConstants::isPlayerOutOfCell});
  if (found != CaughtReason::None && GameConstants::isInSafeZone) return ClosePlayerCellDoorLeave();
  if (found != CaughtReason::None) {
    // Has to be written before ArrestPlayer, which copies it as the reason of this arrest.
    GameConstants::caughtReason = found;
    SendDebug(fmt::format("Guard : Reached : CellFront : Arrest Started : {}", NameOf(found)));
    return ArrestPlayer();
  }
  if (guardState == GuardState::ShortRound || !GameConstants::isDayActive) return ClosePlayerCellDoorLeave();
  SetReadyToInteract_Sell();
}

void GuardController::ClosePlayerCellDoorLeave() {
  // This is the saved state. LeaveFromPlayerCell and OnLeaveFromCellDone go by guardState to tell
  // which kind of visit is ending.
  guardSaveState = GuardState::NormalRound;
  guardTimer->remainingTime = guardTimer->guardReturnTime;
  guardManager->ResetGuardDataTo_NormalRound();
  closeAndLeave.Restart(*this, CloseAndLeave());
}

Routine GuardController::CloseAndLeave() {
  SetOnRound(false);
  reachedCellFront = false;
  guardTimer->alertVignette->StopAlertCheck();
  animatorController->SetAnimatorTo_Idle();
  guardManager->playerCellDoor->CloseDoor(true);
  co_await Seconds(1);
  leaveCellStr = AnyOf(allLeaveStrings);
  guardDialog->ShowHidePrimaryDialog(leaveCellStr, true, primaryDialogStayTime);
  co_await Seconds(1);
  // He sets off one second after speaking, so the line is taken down here without waiting for its
  // stay time.
  guardDialog->HidePrimaryDialog();
  LeaveFromPlayerCell();
}

void GuardController::SetReadyToInteract_Sell() {
  PlayerCellDoor& door = *guardManager->playerCellDoor;
  door.OpenDoor(true, false);
  door.SetPlayerBoundCollider(true);
  reachCellStr = AnyOf(allReachStrings);
  guardDialog->ShowHidePrimaryDialog(reachCellStr, true, primaryDialogStayTime);
  animatorController->SetAnimatorTo_Idle();
  // Chosen before he becomes interactable, so that the first tap already finds the sale.
  guardInteractable->guardInteractState = GuardInteractState::Sell;
  SetGuardsInteractable(true);
}

void GuardController::LeaveFromPlayerCell() {
  SetOnRound(false);
  reachedCellFront = false;
  guardTimer->alertVignette->StopAlertCheck();
  guardManager->playerCellDoor->SetPlayerBoundCollider(false);
  // The inmates hear of it only after a normal round by day, once the tutorial is done.
  if (guardState == GuardState::NormalRound && GameConstants::isDayActive && PrefsManager::tutorialCompleted == 1) {
    Registry().PrisonersManager->OnSellReady();
  }
  moveOnPath->SetSpeed(walkSpeed);
  moveOnPath->OnReachEnd = [this] { OnLeaveFromCellDone(); };
  moveOnPath->MoveOnThisPath(*path_LeaveFromCell, false);
  animatorController->SetAnimatorTo_Walk();
}

// Walks straight to the exit from wherever he stands, without the leaving path. The path mover is
// reset first, so that two movers do not pull at him, and both ways out end in
// OnLeaveFromCellDone.
void GuardController::LeaveFromPlayerCellDirectly() {
  SetOnRound(false);
  reachedCellFront = false;
  guardTimer->alertVignette->StopAlertCheck();
  Registry().PlayerBoundsChecker->StopChecking();
  moveOnPath->ResetIt();
  moveToTarget->SetSpeed(walkSpeed);
  moveToTarget->OnReachEnd = [this] { OnLeaveFromCellDone(); };
  moveToTarget->MoveToThisTarget(*leaveEndPosition);
  animatorController->SetAnimatorTo_Walk();
}

void GuardController::LeaveFromPlayerCellDirectlyLunch() {
  // An arrest goes on through the start of lunch.
  if (PrefsManager::isPlayerArrested == 1) return;
  Registry().PlayerBoundsChecker->StopChecking();
  if (PrefsManager::isDoorOpen == 1) guardManager->playerCellDoor->SetPlayerBoundCollider(false);
  LeaveFromPlayerCellDirectly();
}

void GuardController::OnLeaveFromCellDone() {
  // Either mover may have brought him here, so both handlers are cleared.
  moveOnPath->OnReachEnd = nullptr;
  moveToTarget->OnReachEnd = nullptr;
  object.SetActive(false);
  tissueAddAnim->SetActive(false);
  guardManager->EnablePlayerDoorInteractable();
  const bool wasShort = guardState == GuardState::ShortRound;
  // A normal round is followed by a short one after guardReturnTimeAfterSell, and a short round by
  // a normal one after guardReturnTime.
  guardState = guardSaveState = wasShort ? GuardState::NormalRound : GuardState::ShortRound;
  const float wait = wasShort ? guardTimer->guardReturnTime : guardTimer->guardReturnTimeAfterSell;
  // Stored separately because ActivateGuardTimer does nothing at night, at lunch or during an
  // arrest, and the wait must not be lost then.
  guardTimer->remainingTime = wait;
  ActivateGuardTimer(wait);
  if (!GameConstants::isDayActive) guardManager->StartCheckCloseDoorAtNightRoutine();
}

void GuardController::ActivateGuardTimer(float hours) const {
  if (PrefsManager::isPlayerArrested == 1 || PrefsManager::isLunchActive == 1 || !GameConstants::isDayActive) return;
  guardTimer->StartTimerAt(hours);
  guardManager->EnablePlayerDoorInteractable();
}

void GuardController::ReadyToInteract_Sell_Tutorial() {
  // A normal round, so that an inspection by day that finds nothing ends in the sale.
  guardState = guardSaveState = GuardState::NormalRound;
  guardInteractable->guardInteractState = GuardInteractState::Sell;
  PrefsManager::isDoorOpen = 0;
  tissueAddAnim->SetActive(false);
  WalkToPlayerCell();
}

void GuardController::SetGuardsInteractable(bool state) const {
  guardInteractableObj->SetActive(state);
  guardInteractable->SetInteractable(state);
}

void GuardController::SetPosition(const Transform& place) const { transform.SetPose(place); }

// Leaves OnReachEnd as it is: a handler set earlier still applies to this path.
void GuardController::PatrolOnPath(const SceneObject& path, bool loop) {
  moveOnPath->SetSpeed(walkSpeed);
  moveOnPath->MoveOnThisPath(path, loop);
  animatorController->SetAnimatorTo_Walk();
}

// Stores a normal round with very little time left, 0.1 by default, along with the time of day for
// the test.
void GuardController::ReadyGuardForTesting() const {
  PrefsManager::timeOfDay = arrestDebugTimeOfDay;
  SaveData::Instance()->SaveIntoJsonGuardData({GuardState::NormalRound, arrestDebugGuardTime});
}

void GuardController::SendDebug(std::string_view text) const {
  // The flag only holds back the output; a caller that formats its text has done so by then.
  if (isDebug) Log::Error("Guard Controller : {}", text);
}

}  // namespace quillory
