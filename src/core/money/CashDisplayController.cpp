/*
 * Writes the cash as dollars with two decimals and flashes its difference from `cashBeforeUpdate`.
 */
#include "core/money/CashDisplayController.h"

#include "core/prefs/PrefsManager.h"
#include "engine/platform/NumberFormat.h"

namespace quillory {

void CashDisplayController::UpdateCashTexts(bool hasUpdated) {
  WriteAmount(allCashDisplayTxts, "$" + NumberFormat::Fixed(PrefsManager::playerCash, 2), hasUpdated);
}

void CashDisplayController::ShowCashPhulantru() {
  // Read when the flash runs, not when the labels were written: 20 before and 12.5 now give -7.5.
  const float change = PrefsManager::playerCash - cashBeforeUpdate;
  Flash(*cashPhulantru, *cashPhulantruText, change, NumberFormat::Fixed(change, 2));
}

}  // namespace quillory
