/*
 * Shows or hides the shop's displays by their stored sold flags, after giving the flags a first
 * value where the store has none.
 */
#include "prison/decor/PurchaseManager.h"

#include "engine/storage/Preferences.h"
#include "prison/decor/PurchaseAbleDecor.h"

namespace quillory {

void PurchaseManager::OnStart() {
  Preferences& store = Preferences::Current();
  // The first display's key answers for the whole list: if it is absent, every display's flag
  // becomes 0; if it is present, no flag is touched.
  if (!reSaleableDecors.empty() && reSaleableDecors.front() && !store.HasKey(reSaleableDecors.front()->isSoldPrefStr)) {
    for (const Ref<PurchaseAbleDecor>& display : reSaleableDecors) {
      if (display) store.SetInt(display->isSoldPrefStr, 0);
    }
  }
  ResetAllReSaleableDecors();
}

void PurchaseManager::ResetAllReSaleableDecors() const {
  for (const Ref<PurchaseAbleDecor>& display : reSaleableDecors) {
    if (display) ReSet_ReSaleable_Decor(*display);
  }
}

void PurchaseManager::ReSet_ReSaleable_Decor(PurchaseAbleDecor& display) const {
  display.object.SetActive(Preferences::Current().GetInt(display.isSoldPrefStr) != 1);
}

}  // namespace quillory
