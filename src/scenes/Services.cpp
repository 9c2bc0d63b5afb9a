#include "scenes/Services.h"

#include "core/settings/LocalizationsManager.h"
#include "scenes/Ads.h"
#include "services/reporting/AnalyticsManager.h"
#include "services/reporting/AttributionReporter.h"

namespace quillory {

void BuildServices(SceneObject& root) {
  root.AddChild("Languages").Add<LocalizationsManager>().languages = {{"English"}, {"Spanish"}, {"Arabic"}};
  root.AddChild("Analytics").Add<AnalyticsManager>();
  root.AddChild("Attribution").Add<AttributionReporter>();
  BuildAds(root);
}

}  // namespace quillory
