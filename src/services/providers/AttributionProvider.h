#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "services/providers/ReportValues.h"

namespace quillory {

/// Which advertisement brought this player to the game.
struct Attribution {
  std::string network;
  std::string campaign;
  std::string creative;
  std::string adGroup;
};

struct AttributionRevenue {
  std::string source;
  double revenue = 0;
  std::string currency;
  std::string network;
  std::string unit;
};

/// The service that weighs what a player earns the game against the campaign that brought him.
class AttributionProvider {
 public:
  virtual ~AttributionProvider() = default;

  virtual void TrackEvent(std::string_view token, const ReportValues& callbackParameters) = 0;
  virtual void TrackAdRevenue(const AttributionRevenue& record) = 0;
  /// Sets what may be shared with one partner, and leaves sharing as a whole on or off as it was.
  virtual void TrackPartnerSharing(std::string_view partner, const ReportValues& options) = 0;
  virtual void GetAttribution(std::function<void(const Attribution&)> answer) = 0;
};

}  // namespace quillory
