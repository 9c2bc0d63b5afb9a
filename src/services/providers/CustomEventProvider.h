#pragma once

#include <string_view>

#include "services/providers/ReportValues.h"

namespace quillory {

/// The service's own progression steps.
enum class ProgressionStatus { Started, Completed, Failed };

/// The service that takes named events with texts by name, from which a publisher builds its own dashboards.
class CustomEventProvider {
 public:
  virtual ~CustomEventProvider() = default;

  virtual void Initialize() = 0;
  virtual void LogEvent(std::string_view name, const ReportValues& parameters) = 0;
  virtual void LogTextEvent(std::string_view name, std::string_view text) = 0;
  virtual void LogProgression(ProgressionStatus status, std::string_view name, std::string_view level) = 0;
  virtual void LogAdRevenue(std::string_view adType, std::string_view network, std::string_view unit,
                            std::string_view placement, double revenue) = 0;
};

}  // namespace quillory
