#include "scenes/Services.h"

#include "services/reporting/AnalyticsManager.h"
#include "services/reporting/AttributionReporter.h"

namespace quillory {

void BuildServices(SceneObject& root) {
  root.AddChild("Analytics").Add<AnalyticsManager>();
  root.AddChild("Attribution").Add<AttributionReporter>();
}

}  // namespace quillory
