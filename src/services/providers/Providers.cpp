/*
 * Builds the app's set of outside services, which Current() hands out to callers.
 */
#include "services/providers/Providers.h"

#include "engine/app/AppWide.h"
#include "services/providers/local/LocalNotifications.h"
#include "services/providers/local/LocalRemoteConfig.h"
#include "services/providers/local/LocalReporting.h"
#include "services/providers/local/LocalReview.h"

namespace quillory {

Providers& Providers::Current() { return Service<Providers>(); }

// mediationConsent, mediationAds, secondAdNetwork, consentForm and inWorldAds stay null here, so
// code that uses one before it is put in must check for null.
Providers::Providers()
    : designEvents(MakeLocalDesignEvents()),
      attribution(MakeLocalAttribution()),
      appMetrics(MakeLocalAppMetrics()),
      remoteConfig(MakeLocalRemoteConfig()),
      review(MakeLocalReview()),
      notifications(std::make_unique<LocalNotifications>([](const auto& /*answer*/) {})),
      customEvents(MakeLocalCustomEvents()) {}

}  // namespace quillory
