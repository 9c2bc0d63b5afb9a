/*
 * Prices an energy refill by how empty the bar is and, once it is paid for, restores the energy
 * and moves the stored price tier on.
 */
#include "prison/trade/PurchaseAbleRefillEnergy.h"

#include "core/prefs/PrefsManager.h"
#include "core/registry/ReferenceManager.h"
#include "prison/energy/EnergyManager.h"
#include "prison/trade/UpgradeSale.h"

namespace quillory {

void PurchaseAbleRefillEnergy::CalculateEnergyRefillCost() {
  // Strictly below: with a maximum of 100, an energy of 49 costs maxCost and exactly 50 costs
  // halfCost.
  isBelowHalf = PrefsManager::currentEnergy < PrefsManager::maxEnergy * 0.5f;
  currentCost = isBelowHalf ? maxCost : halfCost;
  currentCostInfo = isBelowHalf ? maxCostInfo : halfCostInfo;
  info = currentCostInfo;
  price = currentCost;
}

bool PurchaseAbleRefillEnergy::OnPurchased() {
  if (!UpgradeSale::Pay(*this, UpgradeSale::RefusalSlot::Warning)) return false;
  Registry().EnergyManager->RestoreEnergyAward();
  // Past the fifth tier the store takes it back to the first.
  PrefsManager::refillEnergyItem += 1;
  UpgradeSale::ReportSpend("InmateRefillEnergy");
  return true;
}

}  // namespace quillory
