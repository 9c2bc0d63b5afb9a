/*
 * Offers the rate-us panel while the rateUsShown preference does not exist; afterwards the manager
 * does nothing and the caller hides its own object.
 */
#include "services/rateus/RateUsManager.h"

#include "services/rateus/RateUsCaller.h"
#include "services/reporting/Reports.h"

namespace quillory {

void RateUsManager::ShowRateUs() {
  if (!rateUsShown.Exists()) rateUsCaller->ShowRateUsPanel();
}

void RateUsCaller::ShowRateUsPanel() {
  if (RateUsManager::rateUsShown.Exists()) return object.SetActive(false);
  if (RateUsPanel) RateUsPanel->SetActive(true);
  ReportDesignEvent("RateUs_Panel_Shown");
}

}  // namespace quillory
