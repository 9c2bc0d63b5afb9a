#include "scenes/Services.h"

#include "core/settings/LocalizationsManager.h"
#include "scenes/Ads.h"
#include "services/config/RemoteConfigManager.h"
#include "services/reporting/AnalyticsManager.h"
#include "services/reporting/AttributionReporter.h"

namespace quillory {

void BuildServices(SceneObject& root) {
  BuildEssentialServices(root);
  BuildAds(root);
  root.AddChild("RemoteConfig").Add<RemoteConfigManager>();
}

void BuildEssentialServices(SceneObject& root) {
  if (!LocalizationsManager::Instance)
    root.AddChild("Languages").Add<LocalizationsManager>().languages = {{"English"}, {"Spanish"}, {"Arabic"}};
  if (!AnalyticsManager::Instance) root.AddChild("Analytics").Add<AnalyticsManager>();
  if (!AttributionReporter::Instance) root.AddChild("Attribution").Add<AttributionReporter>();
}

}  // namespace quillory
