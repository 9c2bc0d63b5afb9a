/*
 * Turns a tap on the guard into the next step of a sale, with guardInteractState choosing both the
 * hint and the branch. A selling tap passes the items to TableManager, or sends the guard away
 * when there is nothing to buy. Once they are counted, OpenNegotiatePanel opens the haggling on
 * their value. GuardManager::OnSellDone then sets the state to Give, and the next tap pays through
 * GuardController::PaySale, which sets it back to Sell.
 */
#include "prison/guard/GuardInteractable.h"

#include "core/hints/HintCanvas.h"
#include "core/panels/UICanvas.h"
#include "core/panels/UICanvases.h"
#include "core/player/PlayerController.h"
#include "core/prefs/PrefsManager.h"
#include "core/registry/EventManager.h"
#include "core/registry/ReferenceManager.h"
#include "core/sound/SoundManager.h"
#include "core/state/GameConstants.h"
#include "prison/guard/GuardAnimatorController.h"
#include "prison/guard/GuardController.h"
#include "prison/guard/GuardManager.h"
#include "prison/guard/PlayerCellDoor.h"
#include "prison/speech/Dialog.h"
#include "prison/table/NegotiateCanvas.h"
#include "prison/table/TableManager.h"
#include "prison/tutorial/ObjectiveController.h"

namespace quillory {

bool GuardInteractable::IsAvailable() const { return !Registry().PlayerController->isCarryingTool; }

std::string GuardInteractable::Hint() const {
  return guardInteractState == GuardInteractState::Give ? hintStrTake : hintStrSell;
}

void GuardInteractable::OnInteracted() {
  guardInteractState == GuardInteractState::Give ? OnInteracted_Give() : OnInteracted_Sell();
}

// The guard stops taking taps before the count begins, so a second tap cannot start another sale.
// A missing table is treated like an empty one.
void GuardInteractable::OnInteracted_Sell() {
  guardController->guardDialog->HidePrimaryDialog();
  guardController->SetGuardsInteractable(false);
  const Ref<TableManager> table = Registry().TableManager;
  if (GameConstants::isTableEmpty || !table) return tableEmpty.Restart(*guardController, NothingToBuy());
  table->SellAllItems();
}

Routine GuardInteractable::NothingToBuy() {
  co_await Seconds(0.5f);
  EventManager::ShowRegularHint(hintStrNoItem, false, true);
  EventManager::ShowTopHint(hintStrWillGetBack, false, true);
  co_await Seconds(1);
  guardManager->playerCellDoor->SetPlayerBoundCollider(false);
  guardManager->LeaveFromPlayerCell(false);
}

// The payment is made at once; the routine started near the end only times the hint and the
// departure.
void GuardInteractable::OnInteracted_Give() {
  GuardController& guard = *guardController;
  EventManager::CheckProgression(Objectives::Guard);
  guard.guardDialog->HideSellDialog();
  guard.tissueBoxes->SetActive(false);
  Registry().SoundManager->PlayLvlUpSound();
  const int tissues = GameConstants::itemsSaleValue;
  guard.PaySale(tissues);
  guard.SetUpShowTissueAddAnim(tissues);
  guard.animatorController->SetAnimatorTo_GiveEnd();
  guard.SetOnRound(false);
  sellDone.Restart(guard, ThankedAndGone());
  guard.SetGuardsInteractable(false);
}

Routine GuardInteractable::ThankedAndGone() {
  co_await Seconds(1);
  if (PrefsManager::isLunchActive != 1) EventManager::ShowTopHint(hintStrWillGetBack, false, true);
  co_await Seconds(1);
  // Passing true skips the isGuardOnRound check in GuardManager::LeaveFromPlayerCell, so he leaves
  // even though OnInteracted_Give has already called SetOnRound(false).
  guardManager->LeaveFromPlayerCell(true);
}

void GuardInteractable::OpenNegotiatePanel() const {
  const Ref<NegotiateCanvas> panel = Registry().UICanvases->negotiateUICanvas;
  if (!panel || panel->IsOpen()) return;
  // Sleep time or lunch may have sent him away while the items were counted; that count has been paid.
  if (!guardController->reachedCellFront) return;
  panel->Init(GameConstants::itemsSaleValue);
  UICanvases& canvases = *Registry().UICanvases;
  canvases.NewCanvasState(*panel->uiCanvas, true, true, false);
  ObjectiveController::HideObjectivePanel();
  canvases.VibrateAndSoundBttn(false);
  // Records the usual offer as a debt, so haggling cut off by the app closing is paid at the next
  // start. An agreed price replaces it in OnSellDone, and PaySale clears it. The tutorial records
  // no debt.
  if (PrefsManager::tutorialCompleted == 1) {
    PrefsManager::owedSaleValue = NegotiateCanvas::Baseline(GameConstants::itemsSaleValue);
  }
}

}  // namespace quillory
