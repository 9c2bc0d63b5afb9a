#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillory {

// What has been reported on the running app's data folder, oldest first and across restarts.

/// The names: "Tutorial_Dig_Start".
std::vector<std::string> DesignEvents();
/// The name and the parameters: "spend_asset day=1 hour=1 amount=5 asset=Cash source=CellExpansion".
std::vector<std::string> AttributionEvents();
/// The kind and the values of everything sent to "design", "attribution" or "metrics": "ad action=show type=...".
std::vector<std::string> ReportsTo(std::string_view service);
/// Empties all of the above.
void ForgetReports();

}  // namespace quillory
