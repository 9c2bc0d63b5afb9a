/*
 * Keeps the record of the guard's next visit and settles a visit that is interrupted. At start it
 * pays any debt from an open sale and loads the record, and after a delay InitializeGuard hands
 * the state and the remaining time to GuardController. GuardTimer calls back into WalkToPlayerCell
 * when the countdown runs out. The end of the day and lunch stop a visit at whatever stage the
 * sale has reached, and the money goes through GuardController::PaySale. Two routines watch for a
 * tool in hand at lunch and for the player's return at night.
 */
#include "prison/guard/GuardManager.h"

#include "core/GameManager.h"
#include "core/hints/HintCanvas.h"
#include "core/interaction/InteractionManager.h"
#include "core/panels/UICanvases.h"
#include "core/prefs/PrefsManager.h"
#include "core/registry/ReferenceManager.h"
#include "core/save/SaveData.h"
#include "core/state/GameConstants.h"
#include "engine/app/Log.h"
#include "engine/tween/Tween.h"
#include "prison/guard/CellDoorInteractable.h"
#include "prison/guard/GuardAnimatorController.h"
#include "prison/guard/GuardController.h"
#include "prison/guard/GuardInteractable.h"
#include "prison/guard/GuardTimer.h"
#include "prison/guard/PlayerBoundsChecker.h"
#include "prison/guard/PlayerCellDoor.h"
#include "prison/inmates/PrisonersManager.h"
#include "prison/table/NegotiateCanvas.h"
#include "prison/table/TableManager.h"
#include "services/reporting/Reports.h"

namespace quillory {
namespace {

constexpr float kInitialiseDelay = 1;         ///< Seconds after the start, and after an arrest.
constexpr float kLunchWatchInterval = 0.25f;  ///< Seconds.

}  // namespace

void GuardManager::OnStart() {
  isDebugActive = isDebug;
  // The record below takes its time from the timer, whose start step may not have run yet.
  UpdateGuardReturnTime(0, true);
  // The reset must come before LoadGuardData, so that the load finds the new normal round and not
  // the visit that was pending before the arrest. The flag is cleared last, so a reset that is cut
  // off leaves it set.
  if (PrefsManager::isPlayerArrested == 1) {
    Registry().GameManager->ResetPlayerProgress();
    ResetGuardDataTo_NormalRound();
    PrefsManager::isPlayerArrested = 0;
  }
  PayOwedSale();
  LoadGuardData();
  if (PrefsManager::isLunchActive == 1) playerCellDoor->OpenDoor(false, true);
  CallAfter("InitializeGuard_Invoker", kInitialiseDelay, [this] { InitializeGuard_Invoker(); });
}

// If the app closed with 30 tissues held out, this start stores a debt of 0 and adds 30 to the
// currency. The next start finds 0 and returns, so the sale is paid once.
void GuardManager::PayOwedSale() const {
  const int owed = PrefsManager::owedSaleValue;
  if (owed <= 0) return;
  PrefsManager::owedSaleValue = 0;
  PrefsManager::currency += owed;  // Flushes the two together.
  ReportEarn(owed, Money::Currency, "SellingItems");
  SendDebug(fmt::format("Paid a sale left open : {}", owed));
}

void GuardManager::LoadGuardData() { guardSaveData = SaveData::Instance()->GetGuardSaveDataFromJson(debugLogs); }

// During the tutorial or lunch nothing is touched and no countdown starts. Without a record, a
// normal round with the full wait is created and saved.
void GuardManager::InitializeGuard(bool initOnLoad) {
  if (isGuardOffDebug) return SendDebug("Guard is DISABLED FOR DEBUG!");
  if (PrefsManager::tutorialCompleted == 0 || PrefsManager::isLunchActive == 1) return;
  GuardController& guard = *guardController;
  if (guardSaveData) {
    currentGuardState = guard.guardState = guard.guardSaveState = guardSaveData->guardState;
    remainingTime = guardSaveData->remainingTime;
    StopCheckCloseDoorAtNightRoutine();
    if (initOnLoad && Registry().PlayerBoundsChecker->isPlayerInCell()) playerCellDoor->CloseDoor(false);
    // At night the loaded state and time are kept in the fields, but the countdown is not started.
    if (!GameConstants::isDayActive) return;
    // A short round follows a sale, so the door is opened and the inmates are told that selling is
    // ready.
    if (currentGuardState == GuardState::ShortRound) {
      playerCellDoor->OpenDoor(false, false);
      Registry().PrisonersManager->OnSellReady();
    }
  } else {
    currentGuardState = guard.guardState = GuardState::NormalRound;
    remainingTime = guardTimer->guardReturnTime;
    ResetGuardDataTo_NormalRound();
  }
  guard.GetRefs();
  guard.ActivateGuardTimer(remainingTime);
}

void GuardManager::ResetGuardDataTo_NormalRound() {
  ResetGuardData({GuardState::NormalRound, guardTimer->guardReturnTime});
}

void GuardManager::ResetGuardDataTo_ShortRound() {
  ResetGuardData({GuardState::ShortRound, guardTimer->guardReturnTimeAfterSell});
}

// The stored kind is still NormalRound; only the wait differs from that of
// ResetGuardDataTo_NormalRound.
void GuardManager::ResetGuardDataTo_ShortestRound() {
  ResetGuardData({GuardState::NormalRound, guardTimer->guardReturnTimeAfterLunch});
}

// The record in memory, the file and the controller's guardSaveState change together, because
// SaveGuardData later takes the kind of visit from the controller and not from guardSaveData.
void GuardManager::ResetGuardData(const GuardData& record) {
  guardSaveData = record;
  SaveData::Instance()->SaveIntoJsonGuardData(record);
  guardController->guardSaveState = record.guardState;
  guardTimer->remainingTime = guardTimer->guardReturnTime;
}

void GuardManager::SaveGuardData() const {
  SaveData::Instance()->SaveIntoJsonGuardData({guardController->guardSaveState, guardTimer->remainingTime});
}

// Stored minutes become game hours: 90 plus 30 gives 120, or 2 hours. The cast comes before the
// division, so 90 gives 1.5 and not 1. Calling with 0 minutes just refreshes the timer from the
// stored value, which makes it harmless to repeat from both start steps.
void GuardManager::UpdateGuardReturnTime(int minutes, bool add) const {
  PrefsManager::guardReturnTime += add ? minutes : -minutes;
  guardTimer->guardReturnTime = static_cast<float>(PrefsManager::guardReturnTime) / 60;
}

void GuardManager::WalkToPlayerCell() const {
  guardController->tissueAddAnim->SetActive(false);
  guardController->object.SetActive(true);
  guardController->WalkToPlayerCell();
}

void GuardManager::CallGuard() const {
  // The countdown must stop first, or it could run out during the knock's visit and send the guard
  // a second time.
  guardTimer->StopTimer(false);
  WalkToPlayerCell();
}

void GuardManager::ArrestPlayer() const {
  guardController->object.SetActive(true);
  guardController->ArrestPlayer();
}

void GuardManager::CallGuard_To_ArrestPlayer() const {
  guardController->object.SetActive(true);
  guardController->CallGuard_To_ArrestPlayer();
}

// Without fromSellDone, a guard who is not on a round is left as he is.
void GuardManager::LeaveFromPlayerCell(bool fromSellDone) const {
  if (fromSellDone || GameConstants::isGuardOnRound) guardController->LeaveFromPlayerCell();
}

void GuardManager::EnablePlayerDoorInteractable() const {
  if (PrefsManager::tutorialCompleted != 0 && PrefsManager::isLunchActive != 1) {
    cellDoorInteractable->SetInteractable(true);
  }
}

void GuardManager::DisablePlayerDoorInteractable() const { cellDoorInteractable->SetInteractable(false); }

// The next visit is reset to a normal round in every case. An arrest in progress then keeps
// control of the guard, and a guard still on his way is turned back with nothing to settle.
void GuardManager::OnDayEnded() {
  guardTimer->StopTimer(false);
  GuardController& guard = *guardController;
  guard.SetGuardsInteractable(false);
  ResetGuardDataTo_NormalRound();
  if (PrefsManager::isPlayerArrested == 1) return;
  if (!GameConstants::negotiationInProgress && !guard.reachedCellFront) {
    if (GameConstants::isGuardOnRound) guard.LeaveFromPlayerCellDirectly();
    return;
  }
  // A running count is settled here, and its PaySale clears negotiationInProgress, so the check
  // below returns and the sale is not paid twice.
  guard.SettleCountAtLeaving(SaleEnd::DayEnd);
  LeaveFromPlayerCell(false);
  playerCellDoor->CloseDoor(true);
  EnablePlayerDoorInteractable();
  if (!GameConstants::negotiationInProgress) return;
  // The stage must be read before PaySale, which turns Give back into Sell. Held-out tissues pay
  // the agreed price, and open haggling pays the usual offer.
  const SaleStage stage = guard.CurrentSaleStage();
  guard.CloseNegotiatePanel();
  if (stage == SaleStage::HeldOut) guard.PutTissuesAway();
  guard.PaySale(TissuesOwed(stage, SaleEnd::DayEnd, guard.CurrentSums()));
}

void GuardManager::OnSellDone() const {
  GuardController& guard = *guardController;
  // The agreed price also becomes the baseline, so both sums in CurrentSums now give the same
  // amount.
  GameConstants::initialItemsSaleValue = GameConstants::itemsSaleValue.Get();
  guard.ShowDialogSellBubble();
  guard.animatorController->SetAnimatorTo_GiveStart();
  guard.tissueBoxes->SetActive(true);
  guardInteractable->guardInteractState = GuardInteractState::Give;
  Registry().InteractionManager->ResetRaycast();
  guard.SetGuardsInteractable(true);
  // Replaces the debt written when the panel opened: with a usual offer of 20 and an agreed price
  // of 26, closing the app now leaves 26 owed.
  if (PrefsManager::tutorialCompleted == 1) PrefsManager::owedSaleValue = GameConstants::itemsSaleValue.Get();
}

void GuardManager::ReadyToInteract_Sell_Tutorial() const {
  guardController->object.SetActive(true);
  guardController->ReadyToInteract_Sell_Tutorial();
}

void GuardManager::ReadyToInteract_Give_Tutorial() const {
  guardController->object.SetActive(true);
  // Set here as well because the controller's first call returns before it restores the value.
  if (PrefsManager::tutorialCompleted == 0) GameConstants::itemsSaleValue = PrefsManager::lastItemsSellValue.Get();
  guardController->ReadyToInteract_Give_Tutorial();
}

// The new record is written before it is loaded, and the guard stays hidden until the delayed
// initialisation or a later call brings him back.
void GuardManager::Reset_Player_ReInitialize_Guard() {
  guardController->OnResetPlayer();
  ResetGuardDataTo_NormalRound();
  LoadGuardData();
  guardController->object.SetActive(false);
  CallAfter("InitializeGuard_Invoker", kInitialiseDelay, [this] { InitializeGuard_Invoker(); });
}

// Held-out tissues are taken just as if the player had tapped, and open haggling is paid at the
// usual offer; both paths arrange the departure themselves. Otherwise a guard on a round has any
// running count settled and then leaves at once.
void GuardManager::PrimaryGuard_DirectLeave_Lunch() const {
  GuardController& guard = *guardController;
  guard.SetGuardsInteractable(false);
  if (GameConstants::negotiationInProgress) {
    if (guardInteractable->guardInteractState == GuardInteractState::Give)
      return guardInteractable->OnInteracted_Give();
    return guard.AutoAdvance_Negotiation_AtLunch();
  }
  if (!GameConstants::isGuardOnRound) return;
  guard.SettleCountAtLeaving(SaleEnd::Lunch);
  guard.LeaveFromPlayerCellDirectlyLunch();
}

void GuardManager::StartLunchToolArrestRoutine() { lunchToolWatch.Restart(*this, LunchToolWatch()); }

void GuardManager::StopLunchToolArrestRoutine() { lunchToolWatch.Stop(); }

// Looks four times a second and ends after the first arrest, so it must be started again for the
// next lunch. The reason is set before the arrest begins.
Routine GuardManager::LunchToolWatch() {
  while (!IsPlayerInRangeWithTool()) co_await Seconds(kLunchWatchInterval);
  GameConstants::caughtReason = CaughtReason::ToolInHand;
  DoLookAtPlayer();
  guardController->ArrestPlayer();
}

void GuardManager::StartCheckCloseDoorAtNightRoutine() { nightDoorWatch.Restart(*this, CloseDoorAtNight()); }

void GuardManager::StopCheckCloseDoorAtNightRoutine() { nightDoorWatch.Stop(); }

// Waits for as long as the player stays outside, then closes the door once. InitializeGuard stops
// the wait, so it cannot shut the door on a later visit.
Routine GuardManager::CloseDoorAtNight() {
  co_await Until([] { return Registry().PlayerBoundsChecker->isPlayerInCell(); });
  playerCellDoor->CloseDoor(true);
}

// The distance field is refreshed even with no tool in hand. The limit is inclusive: with a range
// of 3, exactly 3 metres counts and 3.1 does not.
bool GuardManager::IsPlayerInRangeWithTool() {
  distanceToPlayer = Distance(guardTransform->Position(), playerTransform->Position());
  return GameConstants::IsToolInHand() && distanceToPlayer <= arrestRange;
}

void GuardManager::DoLookAtPlayer() const {
  Tween::Face(*this, *guardTransform, playerTransform->Position(), guardController->rotateDuration);
}

void GuardManager::SendDebug(std::string_view text) const {
  if (isDebug) Log::Error("Guard Manager : {}", text);
}

// Saves on the way into the pause; resuming writes nothing.
void GuardManager::OnPause(bool paused) {
  if (!paused) return;
  SaveGuardData();
}

}  // namespace quillory
