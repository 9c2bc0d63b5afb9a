#pragma once

#include <string>
#include <vector>

#include "services/providers/AdRevenue.h"
#include "services/providers/AppMetricsProvider.h"

namespace quillory {

enum class AdFormat { Banner, MREC, Interstitial, Rewarded, RewardedInt, AppOpen, NativeAd };
enum class AnalyticsType { Extras, GameData };

/// Reports to the app-metrics service. An empty list of items reports nothing.
struct RevenueEventsReporter {
  using Items = std::vector<std::string>;

  static void ReportRevenue_Mediation(const AdImpression& impression, AdFormat format, std::string placement = {});
  static void ReportRevenue_Billboard(double revenue, const std::string& currency, const std::string& placementId);
  static void Report_Placement(const Items& items);
  static void ReportCustomEvent(AnalyticsType type, const Items& items);

  /// Nests one or more items: a, b and c give `{"a":{"b":"c"}}`.
  static std::string GetJsonFromParams(const Items& items);
  static MetricsAdType GetAdType(AdFormat format);
  static bool isValidPlacementName(AdFormat format) {
    return format == AdFormat::Interstitial || format == AdFormat::Rewarded;
  }
};

}  // namespace quillory
