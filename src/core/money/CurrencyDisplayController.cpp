/*
 * Writes the currency as a whole number and flashes its difference from `currencyBeforeUpdate`.
 */
#include "core/money/CurrencyDisplayController.h"

#include "core/prefs/PrefsManager.h"

namespace quillory {

void CurrencyDisplayController::UpdateCurrencyTexts(bool hasUpdated) {
  WriteAmount(allCurrencyDisplayTMPs, std::to_string(PrefsManager::currency), hasUpdated);
}

void CurrencyDisplayController::ShowCurrencyPhulantru() {
  // Taken when the flash runs, after the delay: 8 before and 5 now give -3.
  const int change = PrefsManager::currency - currencyBeforeUpdate;
  Flash(*currencyPhulantru, *currencyPhulantruText, static_cast<float>(change), std::to_string(change));
}

}  // namespace quillory
