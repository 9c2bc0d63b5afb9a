/*
 * Sells one energy upgrade: payment comes first, then the upgrade, the maxed mark and the spend
 * report.
 */
#include "prison/trade/PurchaseAbleMaxEnergy.h"

#include "core/prefs/PrefsManager.h"
#include "core/registry/ReferenceManager.h"
#include "prison/energy/EnergyManager.h"
#include "prison/inmates/PrisonerController.h"
#include "prison/trade/UpgradeSale.h"

namespace quillory {

bool PurchaseAbleMaxEnergy::OnPurchased() {
  if (!UpgradeSale::Pay(*this, UpgradeSale::RefusalSlot::Top)) return false;
  Registry().EnergyManager->UpgradeEnergy();
  // Read after the upgrade, so that the level now held is compared with the last one.
  UpgradeSale::MarkMaxedAt(PrisonerUpgradeType::MaxEnergy, PrefsManager::currentEnergyUpgrade,
                           prisonerController->maxUpdateIndex);
  UpgradeSale::ReportSpend("InmateMaxEnergy");
  return true;
}

}  // namespace quillory
