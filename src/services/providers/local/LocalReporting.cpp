/*
 * Turns analytics, attribution and metrics calls into lines of the ReportFile instead of sending
 * them to a service. Reporting methods gather their arguments into a ReportValues list and pass it
 * to their class's Append, which adds the service name and hands it to ReportFile::Current(). Enum
 * arguments become words through the tables below, and revenues become text through RevenueText.
 * GetAttribution is the exception: it writes nothing and answers before it returns. The classes
 * hold no state of their own.
 */
#include "services/providers/local/LocalReporting.h"

#include <fmt/format.h>

#include <array>

#include "services/providers/Providers.h"
#include "services/providers/local/ReportFile.h"

namespace quillory {
namespace {

// Indexed by the numeric value of AdAction, so the words must stand in the enumerators' order or
// reports name the wrong action. The .at() in LogAdEvent throws std::out_of_range for a value past
// the end.
constexpr std::array kAdActions{"show", "failed_show", "reward_received"};
constexpr std::array kAdEventTypes{"interstitial", "rewarded_video"};
constexpr std::array kProgressionStatuses{"started", "completed", "failed"};
// Not interchangeable with kAdEventTypes, which serves another enum: index 1 is medium_rectangle
// here and rewarded_video there.
constexpr std::array kMetricsAdTypes{"banner", "medium_rectangle", "interstitial", "rewarded", "native", "other"};

/// Seven digits, since some revenues have passed through single precision.
std::string RevenueText(double revenue) { return fmt::format("{:.7g}", revenue); }

class LocalDesignEvents : public DesignEventProvider {
  static void Append(std::string_view kind, const ReportValues& values) {
    ReportFile::Current().Append("design", kind, values);
  }

  // With no values to loop over, ReportFile writes this line without a "values" key: just time,
  // service and kind.
  void Initialize() override { Append("start", {}); }
  void LogDesignEvent(std::string_view name) override { Append("event", {{"name", std::string(name)}}); }

  void LogAdEvent(AdAction action, AdEventType type, std::string_view network, std::string_view placement) override {
    Append("ad", {{"action", kAdActions.at(static_cast<size_t>(action))},
                  {"type", kAdEventTypes.at(static_cast<size_t>(type))},
                  {"network", std::string(network)},
                  {"placement", std::string(placement)}});
  }
};

class LocalAttribution : public AttributionProvider {
  static void Append(std::string_view kind, const ReportValues& values) {
    ReportFile::Current().Append("attribution", kind, values);
  }

  // The token is dropped. The event's name is not lost with it, as AttributionReporter puts that
  // first among the parameters.
  void TrackEvent(std::string_view /*token*/, const ReportValues& parameters) override { Append("event", parameters); }

  void TrackAdRevenue(const AttributionRevenue& record) override {
    // The revenue goes out as text, not as a JSON number: 0.0123456789 becomes "0.01234568".
    Append("revenue", {{"source", record.source},
                       {"revenue", RevenueText(record.revenue)},
                       {"currency", record.currency},
                       {"network", record.network},
                       {"unit", record.unit}});
  }

  void TrackPartnerSharing(std::string_view partner, const ReportValues& options) override {
    // The options are const, so a copy takes the partner at its front. ReportFile keeps the list's
    // order, which makes the partner the first value of the line.
    ReportValues values = options;
    values.emplace(values.begin(), "partner", partner);
    Append("sharing", values);
  }

  /// No campaign brought a local player.
  void GetAttribution(std::function<void(const Attribution&)> answer) override { answer({.network = "Organic"}); }
};

class LocalAppMetrics : public AppMetricsProvider {
  static void Append(std::string_view kind, const ReportValues& values) {
    ReportFile::Current().Append("metrics", kind, values);
  }

  void ReportEvent(std::string_view name, std::string_view json) override {
    Append("event", {{"name", std::string(name)}, {"json", std::string(json)}});
  }

  void ReportAdRevenue(const MetricsRevenue& record) override {
    Append("revenue", {{"revenue", RevenueText(record.revenue)},
                       {"currency", record.currency},
                       {"type", kMetricsAdTypes.at(static_cast<size_t>(record.adType))},
                       {"network", record.adNetwork},
                       {"unit", record.adUnitId},
                       {"placement", record.placementName}});
  }
};

class LocalCustomEvents : public CustomEventProvider {
  static void Append(std::string_view kind, const ReportValues& values) {
    ReportFile::Current().Append("custom", kind, values);
  }

  void Initialize() override { Append("start", {}); }

  void LogEvent(std::string_view name, const ReportValues& parameters) override {
    // Copied for the same reason as in TrackPartnerSharing. A parameter that is itself called
    // "name" would replace the event's name in the report, since the later value wins.
    ReportValues values = parameters;
    values.emplace(values.begin(), "name", name);
    Append("event", values);
  }

  void LogTextEvent(std::string_view name, std::string_view text) override {
    Append("text", {{"name", std::string(name)}, {"text", std::string(text)}});
  }

  void LogProgression(ProgressionStatus status, std::string_view name, std::string_view level) override {
    Append("progression", {{"status", kProgressionStatuses.at(static_cast<size_t>(status))},
                           {"name", std::string(name)},
                           {"level", std::string(level)}});
  }

  void LogAdRevenue(std::string_view adType, std::string_view network, std::string_view unit,
                    std::string_view placement, double revenue) override {
    Append("revenue", {{"type", std::string(adType)},
                       {"network", std::string(network)},
                       {"unit", std::string(unit)},
                       {"placement", std::string(placement)},
                       {"revenue", RevenueText(revenue)}});
  }
};

}  // namespace

std::unique_ptr<DesignEventProvider> MakeLocalDesignEvents() { return std::make_unique<LocalDesignEvents>(); }
std::unique_ptr<AttributionProvider> MakeLocalAttribution() { return std::make_unique<LocalAttribution>(); }
std::unique_ptr<AppMetricsProvider> MakeLocalAppMetrics() { return std::make_unique<LocalAppMetrics>(); }
std::unique_ptr<CustomEventProvider> MakeLocalCustomEvents() { return std::make_unique<LocalCustomEvents>(); }

}  // namespace quillory
