/*
 * Works out what an inmate asks, taking prison respect as a percentage off the base price.
 */
#include "prison/trade/PurchaseAble.h"

#include "core/prefs/PrefsManager.h"

namespace quillory {

void PurchaseAble::CalculateDiscountedPrice() {
  discountedPrice = static_cast<int>(price);
  if (PrefsManager::prisonRespect == 0 || !discountAble) return;
  discountPercent = PrefsManager::prisonRespect;
  // The cast drops the fraction: a price of 25 at respect 10 comes to 22.5 and is charged as 22.
  discountedPrice = static_cast<int>(price * (1 - static_cast<float>(discountPercent) / 100));
}

}  // namespace quillory
