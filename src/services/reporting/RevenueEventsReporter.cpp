/*
 * Turns ad revenue, placements and custom events into calls on the current app-metrics provider.
 * Revenue goes out as a record with a mapped ad type, while lists of items are first nested into
 * JSON and sent under an event name.
 */
#include "services/reporting/RevenueEventsReporter.h"

#include <nlohmann/json.hpp>

#include <cctype>

#include "services/providers/Providers.h"

namespace quillory {
namespace {

AppMetricsProvider& Provider() { return *Providers::Current().appMetrics; }

// The check for an empty list also guards GetJsonFromParams, which throws when there is no last
// item.
void ReportItems(std::string_view eventName, const RevenueEventsReporter::Items& items) {
  if (!items.empty()) Provider().ReportEvent(eventName, RevenueEventsReporter::GetJsonFromParams(items));
}

}  // namespace

void RevenueEventsReporter::ReportRevenue_Mediation(const AdImpression& impression, AdFormat format,
                                                    std::string placement) {
  // Only interstitial and rewarded ads keep their placement, in lower case: "Shop" becomes "shop"
  // for those and an empty string for a banner.
  if (!isValidPlacementName(format)) placement.clear();
  for (char& letter : placement) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  Provider().ReportAdRevenue(
      {impression.revenue, "USD", GetAdType(format), impression.networkName, impression.adUnitId, placement});
}

void RevenueEventsReporter::ReportRevenue_Billboard(double revenue, const std::string& currency,
                                                    const std::string& placementId) {
  Provider().ReportAdRevenue({revenue, currency, MetricsAdType::Other, "Hoardy", placementId});
}

void RevenueEventsReporter::Report_Placement(const Items& items) { ReportItems("Placements", items); }

void RevenueEventsReporter::ReportCustomEvent(AnalyticsType type, const Items& items) {
  ReportItems(type == AnalyticsType::GameData ? "GameData" : "Extras", items);
}

// Walks down one object for each item but the last, which becomes the innermost value: "Rewarded",
// "Cash", "10" give {"Rewarded":{"Cash":"10"}}. A single item gives a plain JSON string.
std::string RevenueEventsReporter::GetJsonFromParams(const Items& items) {
  nlohmann::json nested;
  nlohmann::json* innermost = &nested;
  for (size_t i = 0; i + 1 < items.size(); ++i) innermost = &(*innermost)[items[i]];
  *innermost = items.at(items.size() - 1);
  // Compact output; invalid UTF-8 is replaced, where the default handler would throw.
  return nested.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Both rewarded formats count as Rewarded; AppOpen has no case and becomes Other.
MetricsAdType RevenueEventsReporter::GetAdType(AdFormat format) {
  switch (format) {
    case AdFormat::Banner:
      return MetricsAdType::Banner;
    case AdFormat::MREC:
      return MetricsAdType::MediumRectangle;
    case AdFormat::Interstitial:
      return MetricsAdType::Interstitial;
    case AdFormat::Rewarded:
    case AdFormat::RewardedInt:
      return MetricsAdType::Rewarded;
    case AdFormat::NativeAd:
      return MetricsAdType::Native;
    default:
      return MetricsAdType::Other;
  }
}

}  // namespace quillory
