#include "scenes/splash/Splash.h"

#include "engine/ui/EventSystem.h"
#include "scenes/Services.h"
#include "scenes/splash/SplashPanels.h"
#include "scenes/splash/TitleScreen.h"
#include "services/AppSettings.h"
#include "services/splash/ConsentFormManager.h"
#include "services/splash/SplashController.h"

namespace quillory {

void BuildSplash(SceneObject& root) {
  BuildServices(root);
  // The splash's own, without which the house ads' would be the only one, and hidden, which freezes every button.
  root.AddChild("EventSystem").Add<EventSystem>();
  BuildTitleScreen(root);
  const AppSettings& settings = AppSettings::Current();

  SceneObject& consent = root.AddChild("Consent");
  auto& splash = consent.Add<SplashController>();
  splash.privacyPolicyLink = settings.Get<std::string>("links.privacyPolicy");
  splash.PrivacyPolicyPanel = BuildPrivacyPanel(root, splash);
  splash.LoadingPanel = BuildLoadingPanel(root);

  auto& form = consent.Add<ConsentFormManager>();
  form.splashController = splash;
  form.testDeviceId = settings.Get<std::string>("consent.testDeviceId");
}

}  // namespace quillory
