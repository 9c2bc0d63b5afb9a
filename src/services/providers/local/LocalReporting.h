/*
 * Declares the factories of the local reporting providers; the interfaces are only
 * forward-declared, so a caller that uses or destroys a result needs their full definitions.
 */
#pragma once

#include <memory>

namespace quillory {

class AppMetricsProvider;
class AttributionProvider;
class CustomEventProvider;
class DesignEventProvider;

// Providers that write to the ReportFile.
std::unique_ptr<DesignEventProvider> MakeLocalDesignEvents();
std::unique_ptr<AttributionProvider> MakeLocalAttribution();
std::unique_ptr<AppMetricsProvider> MakeLocalAppMetrics();
std::unique_ptr<CustomEventProvider> MakeLocalCustomEvents();

}  // namespace quillory
