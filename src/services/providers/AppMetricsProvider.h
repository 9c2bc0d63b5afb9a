#pragma once

#include <string>
#include <string_view>

namespace quillory {

enum class MetricsAdType { Banner, MediumRectangle, Interstitial, Rewarded, Native, Other };

struct MetricsRevenue {
  double revenue = 0;
  std::string currency;
  MetricsAdType adType = MetricsAdType::Other;
  std::string adNetwork;
  std::string adUnitId;
  std::string placementName;
};

/// The service that sums up ad revenue and events with nested details.
class AppMetricsProvider {
 public:
  virtual ~AppMetricsProvider() = default;

  virtual void ReportEvent(std::string_view name, std::string_view json) = 0;
  virtual void ReportAdRevenue(const MetricsRevenue& record) = 0;
};

}  // namespace quillory
