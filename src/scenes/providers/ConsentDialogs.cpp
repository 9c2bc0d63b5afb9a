/*
 * Fills each empty consent provider with a local one and leaves those already set alone.
 */
#include "scenes/providers/ConsentDialogs.h"

#include "scenes/providers/DialogHost.h"
#include "scenes/providers/LocalConsentForm.h"
#include "scenes/providers/LocalMediationConsent.h"
#include "services/providers/Providers.h"

namespace quillory {

void InstallConsentProviders(SceneObject& root) {
  Providers& providers = Providers::Current();
  // Returns before the host is made, since with both providers present it would be a kept object
  // that nothing uses.
  if (providers.mediationConsent && providers.consentForm) return;
  auto& host = root.AddChild("ConsentDialogs").Add<DialogHost>();
  if (!providers.mediationConsent) providers.mediationConsent = MakeLocalMediationConsent(host);
  if (!providers.consentForm) providers.consentForm = MakeLocalConsentForm(host);
}

}  // namespace quillory
