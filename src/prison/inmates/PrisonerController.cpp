/*
 * Runs one inmate as timed routines over two movers, one for a path and one for a single place. An
 * activity usually cancels whatever went before, waits a moment, walks with WalkTo and, on
 * arrival, starts a routine that turns and poses him. CancelAllActions keeps activities from
 * overlapping, so a new kind of activity has to begin with it and be stoppable by it. In the
 * trade, currentPurchaseAble links the offer he holds up, the one that can be tapped and the one
 * that is put away.
 */
#include "prison/inmates/PrisonerController.h"

#include "core/movers/HandsIKs.h"
#include "core/movers/MoveOnPath.h"
#include "core/movers/MoveToTarget.h"
#include "core/prefs/PrefsManager.h"
#include "core/registry/ReferenceManager.h"
#include "engine/app/Log.h"
#include "engine/tween/Tween.h"
#include "prison/inmates/PrisonerAnimatorController.h"
#include "prison/inmates/PrisonersManager.h"
#include "prison/inmates/ShuffleList.h"
#include "prison/lunch/LunchSitPosManager.h"
#include "prison/lunch/PrisonerCellDoor.h"
#include "prison/trade/PrisonerInteractable.h"
#include "prison/trade/PurchaseAble.h"
#include "prison/trade/PurchaseAbleItem.h"
#include "prison/trade/PurchaseAbleRefillEnergy.h"
#include "prison/trade/UpgradeSale.h"

namespace quillory {
namespace {

constexpr float kSetOffDelay = 1;  ///< Seconds between being told and walking off.
constexpr float kResetOffersDelay = 1.5f;

/// The offer of that level, or none beyond the last.
Ref<PurchaseAble> AtLevel(const std::vector<Ref<PurchaseAble>>& offers, int level) {
  // With three offers, levels 0 to 2 are valid and 3 gives none. The size is signed here, so the
  // comparison with an int holds for negative levels too.
  if (level < 0 || level >= std::ssize(offers)) return {};
  return offers[static_cast<size_t>(level)];
}

}  // namespace

void PrisonerController::OnEnable() { ResetCurrentPurchaseAbles(); }

void PrisonerController::OnStart() {
  prisonersManager = Registry().PrisonersManager;
  // The manager's shared setting replaces whatever this inmate had of his own.
  isDebug = PrisonersManager::isDebugActive;
  SetPrisonersInteractable(false);
  if (sellDebug) CallAfter("SetReadyToSellNextItem", 1, [this] { SetReadyToSellNextItem(); });
}

// The day.

void PrisonerController::StartRandomStateSequence() {
  CancelAllActions();
  HideOffer();
  sequenceRoutine.Restart(*this, RandomStateSequence());
}

Routine PrisonerController::RandomStateSequence() {
  std::vector<PrisonerState> states{PrisonerState::Idle, PrisonerState::Walk, PrisonerState::Train};
  while (true) {
    // Each pass holds every activity once, in a new order, so none is left out for long. The same
    // one can still come twice in a row, last in one pass and first in the next.
    ShuffleList(states, routineRandom);
    for (const PrisonerState state : states) {
      if (state == PrisonerState::Train) {
        // Counted from the start of the walk.
        const float seconds = routineRandom.Range(10.f, 12.f);
        MoveToTrain();
        co_await Seconds(seconds);
      } else if (state == PrisonerState::Walk) {
        // The path must not loop: the wait below ends when the mover's end callback clears
        // isWalking.
        PatrolOnPath(*path_CellWalk, false);
        co_await Until([this] { return !isWalking; });
      } else {
        // This time also includes the walk and the turn, so he stands on the spot for less than
        // the 7 to 10 seconds drawn.
        const float seconds = routineRandom.Range(7.f, 10.f);
        MoveToIdle();
        co_await Seconds(seconds);
      }
    }
  }
}

void PrisonerController::MoveToIdle() {
  WalkTo(*spawnPosition, [this] { idleRoutine.Restart(*this, ArriveAtIdle()); });
}

Routine PrisonerController::ArriveAtIdle() {
  Routine turn = TurnTo(spawnPosition->Rotation());
  co_await turn;
}

void PrisonerController::MoveToTrain() {
  WalkTo(*trainPosition, [this] { trainRoutine.Restart(*this, ArriveAtTraining()); });
}

Routine PrisonerController::ArriveAtTraining() {
  Routine turn = TurnTo(trainPosition->Rotation());
  co_await turn;
  // Set only now because WalkTo cleared it on setting off. It outlasts the exercise pose below and
  // stays set until the next walk or SetEndSale.
  isTraining = true;
  animatorController->SetAnimatorTo_Exercise();
  co_await Seconds(rotateDuration);
  animatorController->SetAnimatorTo_Idle();
}

void PrisonerController::PatrolOnPath(const SceneObject& path, bool loop) {
  moveOnPath->SetSpeed(walkSpeed);
  moveOnPath->OnReachEnd = [this] { isWalking = false; };
  moveOnPath->MoveOnThisPath(path, loop);
  isTraining = false;
  isWalking = true;
  animatorController->SetAnimatorTo_Walk();
}

// The trade.

void PrisonerController::Sell() {
  CancelAllActions();
  // Another order within this second drops the pending call through CancelAllActions, so he
  // follows only the latest one.
  CallAfter("MoveToSell", kSetOffDelay, [this] { MoveToSell(); });
}

void PrisonerController::MoveToSell() {
  WalkTo(*sellPosition, [this] { moveToSellRoutine.Restart(*this, ArriveAtSell()); });
}

Routine PrisonerController::ArriveAtSell() {
  Routine turn = TurnTo(sellPosition->Rotation());
  co_await turn;
  SetReadyToSellNextItem();
}

void PrisonerController::SetReadyToSellNextItem() { readyToSellNextItemRoutine.Restart(*this, OfferNext()); }

Routine PrisonerController::OfferNext() {
  // Taps stay off while the offer changes, and come back only after the delay at the end.
  SetPrisonersInteractable(false);
  currentPurchaseAble = GetCurrentPurchaseAble();
  // No offer means that his upgrade is complete or that his list has none for this level; either
  // way the sale ends.
  if (!currentPurchaseAble) {
    SetEndSale();
    co_return;
  }
  isSelling = true;
  if (const Ref<PurchaseAbleItem>& prop = currentPurchaseAble->purchaseAbleItem) prop->SetUpMeshIK(true, *handsIKs);
  animatorController->SetAnimatorTo_SaleStart();
  co_await Seconds(readyToInteractDelay);
  SetPrisonersInteractable(true);
}

Ref<PurchaseAble> PrisonerController::GetCurrentPurchaseAble() {
  // Energy refills are exempt from the completeness test, as they can be bought again and again.
  if (UpgradeSale::IsMaxed(prisonerUpgradeType) && prisonerUpgradeType != PrisonerUpgradeType::RefillEnergy) return {};
  Ref<PurchaseAble> offer;
  switch (prisonerUpgradeType) {
    case PrisonerUpgradeType::Tool:
      offer = AtLevel(allPurchaseAbles, PrefsManager::currentTool);
      break;
    case PrisonerUpgradeType::RefillEnergy:
      offer = AtLevel(allPurchaseAbles, PrefsManager::refillEnergyItem);
      // The cast gives null for no offer or for one of another kind, and the field is then
      // emptied, so no earlier refill lingers in it.
      energyRefillPurchaseAble = dynamic_cast<PurchaseAbleRefillEnergy*>(offer.Get());
      if (energyRefillPurchaseAble) energyRefillPurchaseAble->CalculateEnergyRefillCost();
      break;
    case PrisonerUpgradeType::MaxEnergy:
      offer = AtLevel(allPurchaseAbles, PrefsManager::currentEnergyUpgrade);
      break;
    case PrisonerUpgradeType::BackpackCapacity:
      offer = AtLevel(allPurchaseAbles, PrefsManager::currentBackpackUpgrade);
      break;
    case PrisonerUpgradeType::Agility:
      offer = AtLevel(allPurchaseAbles, PrefsManager::agility);
      break;
  }
  if (!offer) return {};
  // Set here too, so a caller other than OfferNext also leaves the field current. When nothing is
  // found this function leaves the field alone, and OfferNext empties it.
  currentPurchaseAble = offer;
  offer->CalculateDiscountedPrice();
  return offer;
}

void PrisonerController::SetIdle() {
  SetPrisonersInteractable(false);
  animatorController->SetAnimatorTo_Idle();
}

void PrisonerController::SetPrisonersInteractable(bool state) {
  prisonerInteractableObj->SetActive(state);
  prisonerInteractable->SetInteractable(state);
  // The interactable gets the offer only here, so after changing currentPurchaseAble call this
  // again. OfferNext does so: its first call still passes the previous offer, its last one the
  // new.
  prisonerInteractable->currentPurchaseAble = currentPurchaseAble;
}

void PrisonerController::SetEndSale() {
  // CancelAllActions comes through here on every change of activity, so the gesture plays only if
  // a sale was under way.
  if (isSelling) animatorController->SetAnimatorTo_SaleEnd();
  isSelling = false;
  isTraining = false;
  SetPrisonersInteractable(false);
  HideOffer();
  // Repeated ends leave a single pending reset, timed from the latest one.
  CancelCall("ResetCurrentPurchaseAbles");
  // When OfferNext finds nothing, currentPurchaseAble is already empty and HideOffer does nothing;
  // this later pass over the whole list then hides the meshes.
  CallAfter("ResetCurrentPurchaseAbles", kResetOffersDelay, [this] { ResetCurrentPurchaseAbles(); });
}

void PrisonerController::ResetCurrentPurchaseAbles() {
  for (const Ref<PurchaseAble>& offer : allPurchaseAbles) {
    if (offer && offer->purchaseAbleItem) offer->purchaseAbleItem->itemMesh->SetActive(false);
  }
  handsIKs->DeactivateIK();
}

void PrisonerController::HideOffer() const {
  if (currentPurchaseAble && currentPurchaseAble->purchaseAbleItem) {
    currentPurchaseAble->purchaseAbleItem->SetUpMeshIK(false, *handsIKs);
  }
}

// Whatever he was doing.

void PrisonerController::CancelAllActions() {
  // This queues the delayed reset, which CancelAllCalls drops further down. That is why the hands
  // are released directly on the line after next.
  SetEndSale();
  readyToSellNextItemRoutine.Stop();
  handsIKs->DeactivateIK();
  if (isWalking) {
    moveOnPath->ResetIt();
    isWalking = false;
  }
  // Where he was walking to, and what he was to do there, no longer matter.
  moveToTarget->ResetIt();
  // A new arrival routine needs its slot in this list, or it would go on posing him after he was
  // given something else to do.
  for (const RoutineSlot* arrival : {&idleRoutine, &trainRoutine, &moveToSellRoutine, &sleepRoutine,
                                     &moveToCellFrontRoutine, &sitAtLunchTableRoutine, &prisonCellReachedRoutine}) {
    arrival->Stop();
  }
  // Turns and the ease onto a seat are tweens on this transform, so they are ended along with
  // their routines.
  Tween::KillAll(transform);
  CancelAllCalls();
  sequenceRoutine.Stop();
  // isSeated is deliberately not touched here, because MoveToPrisonCell reads it after calling
  // this.
  isReturningToCell = false;
}

// The night.

void PrisonerController::Sleep() {
  CancelAllActions();
  CallAfter("MoveToSleep", kSetOffDelay, [this] { MoveToSleep(); });
}

void PrisonerController::MoveToSleep() {
  HideOffer();
  WalkTo(*sleepPosition, [this] {
    HideOffer();
    sleepRoutine.Restart(*this, ArriveAtBed());
  });
}

Routine PrisonerController::ArriveAtBed() {
  Routine turn = TurnTo(sleepPosition->Rotation());
  co_await turn;
  animatorController->SetAnimatorTo_Sleep();
}

void PrisonerController::SleepInstantly() {
  CancelAllActions();
  SetPosition(*instantSleepPosition);
  animatorController->SetAnimatorTo_InstantSleep();
}

// Stops nothing itself. The manager starts the day's sequence right afterwards, and that cancels
// whatever is left of the night.
void PrisonerController::WakeUp() {
  SetPosition(*sleepPosition);
  animatorController->SetAnimatorTo_Idle();
}

// Lunch.

void PrisonerController::ReadyForLunch() {
  CancelAllActions();
  CallAfter("MoveToCellFrontForLunch", kSetOffDelay, [this] { MoveToCellFrontForLunch(); });
}

void PrisonerController::MoveToCellFrontForLunch() {
  WalkTo(*sellPosition, [this] { moveToCellFrontRoutine.Restart(*this, ArriveAtCellFront()); });
}

Routine PrisonerController::ArriveAtCellFront() {
  Routine turn = TurnTo(sellPosition->Rotation());
  co_await turn;
}

void PrisonerController::MoveToLunch() {
  CancelAllActions();
  sitAtLunchTablePosition = prisonersManager->lunchSitPosManager->GetRandomFreeSeat();
  // Without a seat he stays where he is.
  if (!sitAtLunchTablePosition) return SendDebug("No seat left");
  // ApproachTo falls back to the seat itself, so once a seat is found there is a place to walk to.
  lunchApproachPosition = prisonersManager->ApproachTo(sitAtLunchTablePosition);
  CallAfter("MoveToLunchTable", 0.25f, [this] { MoveToLunchTable(); });
}

void PrisonerController::MoveToLunchTable() {
  HideOffer();
  WalkTo(*lunchApproachPosition, [this] {
    HideOffer();
    sitAtLunchTableRoutine.Restart(*this, ArriveAtLunchTable());
  });
}

Routine PrisonerController::ArriveAtLunchTable() {
  Routine turn = TurnTo(sitAtLunchTablePosition->Rotation());
  co_await turn;
  animatorController->SetAnimatorTo_SitLunch();
  // Nobody walks into a seat: the last step onto it is eased.
  const Tween onto = Tween::Move(*this, transform, sitAtLunchTablePosition->Position(), sitDownDuration);
  // Set as the ease begins, not when it ends, so an order to leave that comes midway still makes
  // him stand up.
  isSeated = true;
  SetPrisonersInteractable(false);
  SetMiniGameInteractable(true);
  co_await onto;
}

void PrisonerController::MoveToLunchInstantly() {
  CancelAllActions();
  sitAtLunchTablePosition = prisonersManager->lunchSitPosManager->GetRandomFreeSeat();
  if (!sitAtLunchTablePosition) return SendDebug("No seat left");
  // He does not walk there now, but StandUp eases him back to this place after lunch.
  lunchApproachPosition = prisonersManager->ApproachTo(sitAtLunchTablePosition);
  SetPosition(*sitAtLunchTablePosition);
  isSeated = true;
  animatorController->SetAnimatorTo_SitLunch();
  SetPrisonersInteractable(false);
  SetMiniGameInteractable(true);
}

void PrisonerController::MoveToPrisonCell() {
  CancelAllActions();
  // Has to follow CancelAllActions, which clears this flag.
  isReturningToCell = true;
  SetMiniGameInteractable(false);
  // Standing up takes 0.8 seconds by default and the walk begins after 1, which leaves 0.2 to
  // spare. With a sitDownDuration above 1, the ease would still be moving him when the walk
  // starts.
  if (isSeated) sitAtLunchTableRoutine.Restart(*this, StandUp());
  CallAfter("MoveFromLunchToPrisonCell", kSetOffDelay, [this] { MoveFromLunchToPrisonCell(); });
}

Routine PrisonerController::StandUp() {
  isSeated = false;
  animatorController->SetAnimatorTo_Idle();
  const Tween back = Tween::Move(*this, transform, lunchApproachPosition->Position(), sitDownDuration);
  co_await back;
}

void PrisonerController::MoveFromLunchToPrisonCell() {
  HideOffer();
  WalkTo(*spawnPosition, [this] {
    HideOffer();
    prisonerCellDoor->CloseDoor(true);
    isReturningToCell = false;
    prisonCellReachedRoutine.Restart(*this, ArriveBackInCell());
  });
}

Routine PrisonerController::ArriveBackInCell() {
  Routine turn = TurnTo(spawnPosition->Rotation());
  co_await turn;
  // Kept last because it cancels every arrival slot, including the one that this routine runs in.
  StartRandomStateSequence();
}

// Small steps.

void PrisonerController::WalkTo(const Transform& place, std::function<void()> onArrival) {
  moveToTarget->SetSpeed(walkSpeed);
  moveToTarget->OnReachEnd = [this, arrive = std::move(onArrival)] {
    // Lowered before the arrival runs, so that an arrival which sets off on another walk can raise
    // it again.
    isWalking = false;
    arrive();
  };
  moveToTarget->MoveToThisTarget(place);
  isTraining = false;
  isWalking = true;
  animatorController->SetAnimatorTo_Walk();
}

Routine PrisonerController::TurnTo(Quat facing) {
  animatorController->SetAnimatorTo_Idle();
  Tween::Rotate(*this, transform, facing, rotateDuration);
  // Rotate only starts the turn; waiting for the same length keeps the caller from posing him
  // halfway round.
  co_await Seconds(rotateDuration);
}

void PrisonerController::SetMiniGameInteractable(bool state) const { miniGameInteractableObj->SetActive(state); }

void PrisonerController::SetPosition(const Transform& place) const { transform.SetPose(place); }

void PrisonerController::TakeToSpawnPosition() const { SetPosition(*spawnPosition); }

void PrisonerController::SpawnIdle() {
  // A routine or a walk left running would take him straight off the spot again.
  CancelAllActions();
  TakeToSpawnPosition();
  animatorController->SetAnimatorTo_Idle();
}

void PrisonerController::SendDebug(std::string_view text) const {
  if (isDebug) Log::Error("Prisoner Controller : {} : {}", object.name, text);
}

}  // namespace quillory
