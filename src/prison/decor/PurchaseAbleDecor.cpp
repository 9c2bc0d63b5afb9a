/*
 * Sells a display for cash in one pass: two refusals come first and change nothing, then the piece
 * is created, marked sold and paid for, and goes straight into placement.
 */
#include "prison/decor/PurchaseAbleDecor.h"

#include "core/hints/HintCanvas.h"
#include "core/panels/UICanvases.h"
#include "core/prefs/PrefsManager.h"
#include "core/registry/ReferenceManager.h"
#include "core/state/GameConstants.h"
#include "engine/storage/Preferences.h"
#include "prison/decor/Decor.h"
#include "prison/decor/DecorInteractable.h"
#include "prison/decor/DecorManager.h"
#include "prison/guard/GuardManager.h"
#include "services/reporting/Reports.h"

namespace quillory {

bool PurchaseAbleDecor::OnPurchased() {
  HintCanvas& hints = *Registry().UICanvases->hintCanvas;
  if (GameConstants::IsToolInHand()) {
    hints.ShowRegularHint("Hide tool first to buy decor.", false, false);
    return false;
  }
  // The price may use up all the cash: 50 in hand buys a piece at 50 and leaves 0.
  if (PrefsManager::playerCash < price) {
    hints.ShowRedHint("Not enough cash!");
    return false;
  }
  // The goods first: the piece's file is written here, and paying flushes the sold flag with the cash.
  object.SetActive(false);
  Decor& piece = Registry().DecorManager->InstantiateDecor(decorPrefab, *this);
  // While this key holds 1, PurchaseManager keeps the kind's display hidden whenever it resets the
  // displays.
  Preferences::Current().SetInt(piece.isSoldPrefStr, 1);
  isSold = true;
  PrefsManager::playerCash -= price;
  DecorInteractable& point = *piece.decorInteractable;
  point.TakeReferences();
  point.OnPickedForPlacement();
  // Without a guard manager the purchase still stands, and just the added time is left out.
  if (const Ref<GuardManager>& guard = Registry().GuardManager) guard->UpdateGuardReturnTime(guardTimerAddValue, true);
  ReportSpend(static_cast<int>(price), Money::Cash, "DecorPurchase");
  return true;
}

}  // namespace quillory
