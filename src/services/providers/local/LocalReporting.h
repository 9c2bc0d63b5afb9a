#pragma once

#include <memory>

namespace quillory {

class AppMetricsProvider;
class AttributionProvider;
class DesignEventProvider;

// Providers that write to the ReportFile.
std::unique_ptr<DesignEventProvider> MakeLocalDesignEvents();
std::unique_ptr<AttributionProvider> MakeLocalAttribution();
std::unique_ptr<AppMetricsProvider> MakeLocalAppMetrics();

}  // namespace quillory
