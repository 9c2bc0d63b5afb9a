/*
 * Passes the events of the prison's day on to all inmates, who carry them out by themselves.
 * Start-up and each new morning share InitializePrisoners, which places everyone by the time of
 * day. Several handlers first look at the shared day and lunch flags, so a sale announced at night
 * or during lunch moves nobody.
 */
#include "prison/inmates/PrisonersManager.h"

#include "core/prefs/PrefsManager.h"
#include "core/state/GameConstants.h"
#include "prison/inmates/PrisonerController.h"
#include "prison/trade/PurchaseAble.h"

namespace quillory {

void PrisonersManager::OnStart() {
  // Shared with the inmates, each of whom copies it into his own flag when he starts.
  isDebugActive = isDebug;
  CallAfter("InitializePrisoners", 0.1f, [this] { InitializePrisoners(); });
}

template <class Action>
void PrisonersManager::ForAll(Action action) const {
  // The entries are used without a test, so the list must hold no empty ones.
  for (const Ref<PrisonerController>& inmate : allPrisonerControllers) action(*inmate);
}

void PrisonersManager::InitializePrisoners() {
  // Lunch has them in hand.
  if (PrefsManager::isLunchActive == 1) return;
  if (GameConstants::isDayActive) {
    // Waking comes first: it puts him at his bed in the idle pose, which would cut into a walk
    // begun by the sequence.
    ForAll([](PrisonerController& inmate) { inmate.WakeUp(); });
    ForAll([](PrisonerController& inmate) { inmate.StartRandomStateSequence(); });
  } else {
    ForAll([](PrisonerController& inmate) { inmate.SleepInstantly(); });
  }
  CalculateDiscountedPrices();
}

void PrisonersManager::OnSleepTimeReached() {
  ForAll([](PrisonerController& inmate) { inmate.Sleep(); });
}

void PrisonersManager::OnSellReady() {
  if (!GameConstants::isDayActive || PrefsManager::isLunchActive == 1) return;
  ForAll([](PrisonerController& inmate) { inmate.Sell(); });
}

void PrisonersManager::OnGuardArrived() {
  if (!GameConstants::isDayActive) return;
  ForAll([](PrisonerController& inmate) { inmate.StartRandomStateSequence(); });
}

void PrisonersManager::OnLunchTimerStarted() {
  if (!GameConstants::isDayActive) return;
  ForAll([](PrisonerController& inmate) { inmate.ReadyForLunch(); });
}

void PrisonersManager::MoveAllToLunchTableDirectly() {
  ForAll([](PrisonerController& inmate) { inmate.MoveToLunchInstantly(); });
}

void PrisonersManager::MoveAllToPrisonCells() {
  ForAll([](PrisonerController& inmate) { inmate.MoveToPrisonCell(); });
}

void PrisonersManager::MoveAllToLunchTable() {
  ForAll([](PrisonerController& inmate) { inmate.MoveToLunch(); });
}

void PrisonersManager::OnNewMorningReached() { InitializePrisoners(); }

void PrisonersManager::CalculateDiscountedPrices() {
  ForAll([](PrisonerController& inmate) {
    // Covers offers of every level, not just the one that he would put up now.
    for (const Ref<PurchaseAble>& offer : inmate.allPurchaseAbles) offer->CalculateDiscountedPrice();
  });
}

Ref<Transform> PrisonersManager::ApproachTo(const Ref<Transform>& seat) const {
  for (const auto& [place, approach] : seatApproaches) {
    // A pair without an approach is passed over. The seat then stands in for it, and the ease from
    // approach to seat has no distance to cover.
    if (place == seat && approach) return approach;
  }
  return seat;
}

}  // namespace quillory
