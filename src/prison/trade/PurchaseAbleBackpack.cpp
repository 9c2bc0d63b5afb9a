/*
 * Sells one step of backpack capacity, in the same order as the agility sale: nothing is upgraded
 * or reported unless the payment goes through.
 */
#include "prison/trade/PurchaseAbleBackpack.h"

#include "core/prefs/PrefsManager.h"
#include "core/registry/ReferenceManager.h"
#include "prison/inmates/PrisonerController.h"
#include "prison/loot/InventoryManager.h"
#include "prison/trade/UpgradeSale.h"

namespace quillory {

bool PurchaseAbleBackpack::OnPurchased() {
  if (!UpgradeSale::Pay(*this, UpgradeSale::RefusalSlot::Top)) return false;
  Registry().InventoryManager->UpgradeBagCapacity();
  // Reads the stored upgrade after UpgradeBagCapacity, so the step just bought counts towards the
  // maximum.
  UpgradeSale::MarkMaxedAt(PrisonerUpgradeType::BackpackCapacity, PrefsManager::currentBackpackUpgrade,
                           prisonerController->maxUpdateIndex);
  UpgradeSale::ReportSpend("InmateBackpack");
  return true;
}

}  // namespace quillory
