/*
 * Sells one step of agility: payment, upgrade, check for the last step, report.
 */
#include "prison/trade/PurchaseAbleAgility.h"

#include "core/prefs/PrefsManager.h"
#include "core/registry/ReferenceManager.h"
#include "prison/climbing/ClimbManager.h"
#include "prison/inmates/PrisonerController.h"
#include "prison/trade/UpgradeSale.h"

namespace quillory {

bool PurchaseAbleAgility::OnPurchased() {
  // A refusal returns false before anything is upgraded, and PrisonerInteractable then plays no
  // payment.
  if (!UpgradeSale::Pay(*this, UpgradeSale::RefusalSlot::Top)) return false;
  Registry().ClimbManager->UpgradeAgility();
  // Follows the upgrade, so that the level compared is the new one.
  UpgradeSale::MarkMaxedAt(PrisonerUpgradeType::Agility, PrefsManager::agility, prisonerController->maxUpdateIndex);
  UpgradeSale::ReportSpend("InmateAgility");
  return true;
}

}  // namespace quillory
