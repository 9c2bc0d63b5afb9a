#pragma once

#include <functional>
#include <memory>

#include "engine/platform/Network.h"
#include "services/providers/AppMetricsProvider.h"
#include "services/providers/AttributionProvider.h"
#include "services/providers/ConsentFormProvider.h"
#include "services/providers/CustomEventProvider.h"
#include "services/providers/DesignEventProvider.h"
#include "services/providers/InWorldAdsProvider.h"
#include "services/providers/MediationAdsProvider.h"
#include "services/providers/MediationConsentProvider.h"
#include "services/providers/NotificationProvider.h"
#include "services/providers/RemoteConfigProvider.h"
#include "services/providers/ReviewProvider.h"
#include "services/providers/SecondAdNetworkProvider.h"

namespace quillory {

/// The outside services of the running app. They begin as the local ones, with which nothing leaves the machine.
struct Providers {
  static Providers& Current();

  Providers();

  std::unique_ptr<DesignEventProvider> designEvents;
  std::unique_ptr<AttributionProvider> attribution;
  std::unique_ptr<AppMetricsProvider> appMetrics;
  std::unique_ptr<MediationConsentProvider> mediationConsent;
  /// Empty until the first scene puts in the ads that the game draws; without it there are no ads.
  std::unique_ptr<MediationAdsProvider> mediationAds;
  std::unique_ptr<SecondAdNetworkProvider> secondAdNetwork;  ///< The same.
  std::unique_ptr<RemoteConfigProvider> remoteConfig;
  std::unique_ptr<ReviewProvider> review;
  std::unique_ptr<ConsentFormProvider> consentForm;
  /// Until a scene installs one with a dialog, a request for permission waits.
  std::unique_ptr<NotificationProvider> notifications;
  std::unique_ptr<CustomEventProvider> customEvents;
  std::unique_ptr<InWorldAdsProvider> inWorldAds;  ///< The scene's, for it draws.
  /// Whether there is any network to reach them by: that of the machine's network interfaces.
  std::function<bool()> isNetworkReachable = HasNetworkInterface;
};

}  // namespace quillory
