/*
 * Counts checkouts and asks for an ad break when the count meets the threshold: at 5, the fifth
 * call restarts it.
 */
#include "services/ads/CheckOutsAdCaller.h"

#include "services/ads/AdBreaksController.h"
#include "services/ads/AdsManager.h"

namespace quillory {

void CheckOutsAdCaller::UpdateCheckOuts() {
  if (++checkOutsDone != checkOutAdShowCount) return;
  checkOutsDone = 0;
  if (AdsManager::Instance && AdsManager::Instance->adBreaksController)
    AdsManager::Instance->adBreaksController->ShowAd("Checkouts");
}

}  // namespace quillory
