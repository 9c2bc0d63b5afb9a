/*
 * Builds two prompts that do not depend on each other. The rating prompt is a chain in which the
 * manager holds the caller and the caller holds the panel, and only the manager is entered in the
 * registry. The update check keeps its own panel and takes its version code from the app settings.
 */
#include "scenes/gameplay/wiring/Prompts.h"

#include "scenes/gameplay/panels/PromptPanels.h"
#include "services/AppSettings.h"
#include "services/rateus/RateUsCaller.h"
#include "services/rateus/RateUsHandler.h"
#include "services/rateus/RateUsManager.h"
#include "services/rateus/ReviewManger.h"
#include "services/update/UpdateOnRemoteCode.h"

namespace quillory {

void BuildPrompts(SceneObject& root, ReferenceManager& registry) {
  SceneObject& rateUs = root.AddChild("RateUs");
  auto& manager = rateUs.Add<RateUsManager>();
  auto& caller = rateUs.Add<RateUsCaller>();
  RateUsHandler& handler = BuildRateUsPanel(rateUs);
  // ReviewObject is dereferenced at once, so BuildRateUsPanel must have set it by the time it
  // returns.
  handler.ReviewObject->Add<ReviewManger>();
  caller.RateUsPanel = handler.object;
  manager.rateUsCaller = caller;
  registry.RateUsManager = manager;

  auto& update = root.AddChild("UpdateCheck").Add<UpdateOnRemoteCode>();
  update.UpdatePanel = BuildUpdatePanel(update.object);
  update.RemoteVersionCode = AppSettings::Current().Get<int>("remote.versionCode");
  update.checksOnStart = true;
}

}  // namespace quillory
