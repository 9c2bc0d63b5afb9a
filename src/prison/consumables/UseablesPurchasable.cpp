/*
 * Sells one consumable at a time: the check gives the player a hint on refusal, and the purchase
 * repeats it before adding the item and taking the cash.
 */
#include "prison/consumables/UseablesPurchasable.h"

#include "core/hints/HintCanvas.h"
#include "core/panels/UICanvases.h"
#include "core/prefs/PrefsManager.h"
#include "core/registry/EventManager.h"
#include "core/registry/ReferenceManager.h"
#include "prison/consumables/UseablesManager.h"
#include "services/reporting/Reports.h"

namespace quillory {

bool UseablesPurchasable::IsPurchasable() const {
  // Cash is checked first, so a player who lacks both cash and room sees one hint. Cash equal to
  // the price is enough.
  if (PrefsManager::playerCash < price) {
    Registry().UICanvases->hintCanvas->ShowRedHint("Not enough cash!");
    return false;
  }
  if (PrefsManager::GetCurrentUseableAmount(thisUseableType) >= PrefsManager::GetMaxUseableAmount(thisUseableType)) {
    EventManager::ShowTopHint("Inventory Full!", false, true);
    return false;
  }
  return true;
}

bool UseablesPurchasable::OnPurchased() {
  // Checked here as well, so a caller that has not asked first cannot overfill or overdraw.
  if (!IsPurchasable()) return false;
  // The goods first: the count waits for the next flush, which paying makes at once.
  Registry().UseableManager->AddIt(index);
  PrefsManager::playerCash -= price;
  ReportSpend(static_cast<int>(price), Money::Cash, std::string(NameOf(thisUseableType)) + "Purchased");
  return true;
}

}  // namespace quillory
