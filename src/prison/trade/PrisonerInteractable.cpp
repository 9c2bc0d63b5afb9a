/*
 * Carries a purchase from the first look to the handover. Looking shows the offer and arms the
 * action button; the button or a tap leads to OnInteracted, where the offer itself decides whether
 * it is bought. PurchaseRoutine then locks the trade point, freezes the player and starts the
 * rolls, and OnPaySequenceComplete releases him and moves the seller on. The player stays frozen
 * until that callback arrives.
 */
#include "prison/trade/PrisonerInteractable.h"

#include <fmt/format.h>

#include "core/hints/HintCanvas.h"
#include "core/interaction/GameplayCanvas.h"
#include "core/panels/UICanvases.h"
#include "core/player/FPCCanvas.h"
#include "core/player/PlayerController.h"
#include "core/prefs/PrefsManager.h"
#include "core/registry/EventManager.h"
#include "core/registry/ReferenceManager.h"
#include "core/state/GameConstants.h"
#include "engine/ui/Joystick.h"
#include "prison/inmates/PrisonerController.h"
#include "prison/inmates/PrisonersManager.h"
#include "prison/speech/Dialog.h"
#include "prison/tools/ToolsManager.h"
#include "prison/trade/PayAnimManager.h"
#include "prison/trade/PurchaseAble.h"
#include "prison/trade/PurchaseAbleItem.h"
#include "services/reporting/Reports.h"

namespace quillory {
namespace {

void ShowJoystick(bool state) { Registry().UICanvases->fpcCanvas->joystick->object.SetActive(state); }

}  // namespace

void PrisonerInteractable::OnRaycastHit() {
  const PrisonerController& seller = *prisonerController;
  // Leaves before the base call, so during the tutorial other sellers show no offer and arm no
  // button.
  if (PrefsManager::tutorialCompleted == 0 && seller.prisonerUpgradeType != PrisonerUpgradeType::RefillEnergy) return;
  Interactable::OnRaycastHit();
  if (currentPurchaseAble) seller.prisonerDialog->ShowItemDescDialog(*currentPurchaseAble);
  EventManager::ShowRegularHint(hintStrSell, false, false);
  const GameplayCanvas& hud = *Registry().GameplayCanvas;
  hud.ResetActionBttn();
  hud.ActivateActionBttn(true, false, false);
  // `canInteract` is tested when the button is pressed, not when it is armed, because it can
  // change while the player keeps looking.
  hud.SetAction(*this, [this] {
    if (canInteract) OnInteracted();
  });
}

void PrisonerInteractable::OnRaycastExit() {
  Interactable::OnRaycastExit();
  Registry().GameplayCanvas->ResetActionBttn();
  const Dialog& bubbles = *prisonerController->prisonerDialog;
  bubbles.HideSellDialog();
  bubbles.HideItemDescDialog();
  Registry().UICanvases->hintCanvas->HideHint();
}

// The action button calls OnInteracted directly and does not pass through this check.
void PrisonerInteractable::OnTapped() {
  if (!Registry().PlayerController->isCarryingTool) OnInteracted();
}

void PrisonerInteractable::OnInteracted() {
  // OnPurchased makes the purchase as well as reporting it, so it must run once per sale. With no
  // offer or a refusal, neither the objective nor the animation follows.
  if (!currentPurchaseAble || !currentPurchaseAble->OnPurchased()) return;
  EventManager::CheckProgression(theObjective);
  PurchaseRoutine();
}

void PrisonerInteractable::PurchaseRoutine() {
  // Locked first, so that the offer cannot be bought again while the rolls are flying.
  SetInteractable(false);
  const Dialog& bubbles = *prisonerController->prisonerDialog;
  bubbles.HideSellDialog();
  bubbles.HideItemDescDialog();
  Registry().PlayerController->FreezePlayer();
  ShowJoystick(false);
  // Set before the start, which may complete within the call when there is nothing to throw.
  PayAnimManager::OnPaySequenceComplete = [this] { OnPaySequenceComplete(); };
  prisonerManager->payAnimManager->StartPaySequence(GameConstants::currentPayCost, payRollTarget);

  const std::string_view type = NameOf(prisonerController->prisonerUpgradeType);
  ReportDesignEvent(fmt::format("Purchased_{}", type));
  ReportDesignEvent(
      fmt::format("Purchased_{}_{}_{}", type, currentPurchaseAble->index, GameConstants::currentPayCost.Get()));
}

void PrisonerInteractable::OnPaySequenceComplete() {
  PrisonerController& seller = *prisonerController;
  // The offer or its displayed item may have gone while the rolls flew, so both are tested again.
  if (currentPurchaseAble && currentPurchaseAble->purchaseAbleItem) {
    currentPurchaseAble->purchaseAbleItem->SetUpMeshIK(false, *seller.handsIKs);
  }
  // The guard may have sent him off meanwhile, and a walker is not stood still.
  seller.isWalking ? seller.SetPrisonersInteractable(false) : seller.SetIdle();
  Registry().PlayerController->UnFreezePlayer();
  ShowJoystick(true);
  // The new model appears only once the payment has played out. The call marks the tool as in hand
  // and builds the stored tier there.
  if (seller.prisonerUpgradeType == PrisonerUpgradeType::Tool) Registry().ToolsManager->TakeUpgradedToolInHand();
  // PayAnimManager runs a copy of the handler, so clearing it from within is possible. It goes
  // before the next offer is prepared, so that this sale's handler does not linger.
  PayAnimManager::OnPaySequenceComplete = nullptr;
  // A seller who has been sent off, or has stopped selling, offers nothing more.
  if (!seller.isWalking && seller.isSelling) seller.SetReadyToSellNextItem();
}

}  // namespace quillory
