// The sale of the table at the open cell door, as the guard sees it.
#include "core/interaction/InteractionManager.h"
#include "core/panels/UICanvas.h"
#include "core/panels/UICanvases.h"
#include "core/prefs/PrefsManager.h"
#include "core/registry/ReferenceManager.h"
#include "core/state/GameConstants.h"
#include "engine/effects/ScreenParticles.h"
#include "engine/storage/Preferences.h"
#include "prison/guard/GuardAnimatorController.h"
#include "prison/guard/GuardController.h"
#include "prison/guard/GuardInteractable.h"
#include "prison/guard/GuardManager.h"
#include "prison/guard/PlayerCellDoor.h"
#include "prison/loot/ItemScriptables.h"
#include "prison/speech/Dialog.h"
#include "prison/table/NegotiateCanvas.h"
#include "prison/table/TableItemObject.h"
#include "prison/table/TableManager.h"
#include "prison/tutorial/ObjectiveController.h"
#include "services/reporting/Reports.h"

namespace quillory {
namespace {

constexpr std::string_view kFirstGiveDone = "FirstGiveDone";
constexpr float kSellBubbleDelay = 1.5f;  ///< Seconds.

}  // namespace

void GuardController::ShowDialogSellBubble() const { guardDialog->ShowSellDialog(GameConstants::itemsSaleValue); }

// The object is switched off before it is switched on, so an animation left active by an earlier
// payment still sees a change from off to on. The cap limits only the particles: with
// maxTissueAddAmount at 20, a sale of 50 shows 20 while PaySale credits all 50.
void GuardController::SetUpShowTissueAddAnim(int amount) const {
  tissueAddAnim->SetActive(false);
  tissueParticleImage->target = uiCanvases->currencyTarget;
  tissueParticleImage->count = std::min(amount, maxTissueAddAmount);
  tissueAddAnim->SetActive(true);
}

// The held-out test comes first because GuardManager::OnSellDone sets Give without clearing
// negotiationInProgress. Testing the flag first would report Negotiating, and the end of the day
// would then skip PutTissuesAway.
SaleStage GuardController::CurrentSaleStage() const {
  if (guardInteractable->guardInteractState == GuardInteractState::Give) return SaleStage::HeldOut;
  if (GameConstants::negotiationInProgress) return SaleStage::Negotiating;
  const Ref<TableManager> table = Registry().TableManager;
  if (table && table->IsSelling()) return SaleStage::Counting;
  return SaleStage::None;
}

// The counted sum and the price read the same value, and the stage decides which of them has a
// meaning. A count cut short does not use these sums: SettleCountAtLeaving builds its own.
SaleSums GuardController::CurrentSums() const {
  return {.counted = GameConstants::itemsSaleValue,
          .baseline = GameConstants::initialItemsSaleValue,
          .price = GameConstants::itemsSaleValue};
}

// Closes the sale as well as paying it, so it is also called with 0. The debt is zeroed before the
// currency changes; in the other order the payment could be stored beside the old debt, and
// GuardManager::PayOwedSale would pay it again at the next start.
void GuardController::PaySale(int tissues) const {
  guardInteractable->guardInteractState = GuardInteractState::Sell;
  GameConstants::negotiationInProgress = false;
  PrefsManager::owedSaleValue = 0;
  PrefsManager::currency += tissues;  // Flushes the debt with the payment.
  if (tissues > 0) ReportEarn(tissues, Money::Currency, "SellingItems");
}

// Does nothing unless a count is running. With 12 counted and items of 5 and 3 left, the whole is
// 20; if Baseline(20) gives 18, the table pays 12 and PaySale adds 6. An arrest leaves the whole
// at 12 and owes 0.
void GuardController::SettleCountAtLeaving(SaleEnd end) const {
  const Ref<TableManager> table = Registry().TableManager;
  if (!table || !table->IsSelling()) return;
  // The table pays its count and forgets it. Sleep time or lunch takes the rest of the table at the usual offer too,
  // where an arrest loses what was not yet counted.
  const int counted = table->tissueAmount;
  int whole = counted;
  if (end != SaleEnd::Arrest) {
    for (const Ref<TableItemObject>& item : table->allTableObjs) {
      if (item && item->itemScriptables) whole += item->itemScriptables->itemCollectionData.amount;
    }
  }
  // The count and the remaining items must be read before this call, which makes the table forget
  // them.
  table->Cancel_SellAllItems();
  const int owed =
      TissuesOwed(SaleStage::Counting, end, {.counted = counted, .baseline = NegotiateCanvas::Baseline(whole)});
  PaySale(owed);
  if (end != SaleEnd::Arrest) SetUpShowTissueAddAnim(counted + owed);
}

// Returns quietly when the panel is closed, so the end of the day can call it for tissues already
// held out too. Sliding the objectives back undoes the hiding done in OpenNegotiatePanel.
void GuardController::CloseNegotiatePanel() const {
  const Ref<NegotiateCanvas> panel = uiCanvases->negotiateUICanvas;
  if (!panel || !panel->IsOpen()) return;
  uiCanvases->NewCanvasState(*panel->uiCanvas, false, true, false);
  ObjectiveController::SlideBackIn();
}

// Changes only what is seen; the caller still has to settle the money with PaySale.
void GuardController::PutTissuesAway() const {
  guardDialog->HideSellDialog();
  tissueBoxes->SetActive(false);
  animatorController->SetAnimatorTo_GiveEnd();
}

void GuardController::Cancel_Give() {
  PutTissuesAway();
  PaySale(GameConstants::itemsSaleValue);
  SetGuardsInteractable(false);
}

void GuardController::ReadyToInteract_Give_Tutorial() {
  Preferences& store = Preferences::Current();
  // The presence of the key matters, not its value. The first call only records it, and later
  // calls stage the guard with the tissues held out.
  if (!store.HasKey(kFirstGiveDone)) return store.SetInt(kFirstGiveDone, 1);
  SetPosition(*cellFrontPosition);
  SetOnRound(true);
  PrefsManager::isDoorOpen = 0;
  guardManager->playerCellDoor->OpenDoor(false, false);
  guardManager->playerCellDoor->SetPlayerBoundCollider(true);
  GameConstants::itemsSaleValue = GameConstants::initialItemsSaleValue = PrefsManager::lastItemsSellValue.Get();
  animatorController->SetAnimatorTo_GiveStart();
  tissueBoxes->SetActive(true);
  guardInteractable->guardInteractState = GuardInteractState::Give;
  Registry().InteractionManager->ResetRaycast();
  SetGuardsInteractable(true);
  // Dropping a pending call leaves one bubble when this runs twice within the delay.
  CancelCall("ShowDialogSellBubble");
  CallAfter("ShowDialogSellBubble", kSellBubbleDelay, [this] { ShowDialogSellBubble(); });
}

// An unfinished haggle pays the usual offer: with initialItemsSaleValue at 25 and itemsSaleValue
// at 30, the player gets 25. The money is credited before the routine starts, so the routine
// carries only the animation and the departure.
void GuardController::AutoAdvance_Negotiation_AtLunch() {
  if (!GameConstants::negotiationInProgress) return;
  CloseNegotiatePanel();
  const int tissues = TissuesOwed(SaleStage::Negotiating, SaleEnd::Lunch, CurrentSums());
  PaySale(tissues);
  negotiateDone.Restart(*this, PaidAtLunch(tissues));
}

Routine GuardController::PaidAtLunch(int tissues) {
  SetUpShowTissueAddAnim(tissues);
  co_await Seconds(1);
  guardManager->LeaveFromPlayerCell(false);
}

void GuardController::AutoAdvance_TakeTissue_AtLunch() const { guardInteractable->OnInteracted_Give(); }

}  // namespace quillory
