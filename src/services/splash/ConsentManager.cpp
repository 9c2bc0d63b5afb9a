/*
 * Holds play at time scale 0 until consent is settled, through the mediation flow in the consent
 * region and the privacy panel elsewhere. Both paths end by storing kPolicyCheck, restoring time
 * and clearing IsPolicyCheck.
 */
#include "services/splash/ConsentManager.h"

#include "core/prefs/PrefsManager.h"
#include "engine/platform/Links.h"
#include "engine/storage/Preferences.h"
#include "services/providers/Providers.h"

namespace quillory {

void ConsentManager::StartPolicy() {
  // The stored key ends the asking for good, singlecall only for this run: an app killed with the
  // popup open asks again next launch.
  if (Preferences::Current().GetInt(kPolicyCheck) != 0 || singlecall) return;
  singlecall = true;
  Time::SetScale(0);
  IsPolicyCheck = true;
  MediationConsentProvider* consent = Providers::Current().mediationConsent.get();
  if (!consent || !consent->IsInConsentRegion()) return PrivacyPolicyPannel->SetActive(true);
  consent->ShowConsentFlow([](const std::string& /*error*/, bool /*consented*/) {
    Preferences::Current().SetInt(kPolicyCheck, 1);
    Time::SetScale(1);
    IsPolicyCheck = false;
  });
}

void ConsentManager::OnAcceptPressed() {
  Time::SetScale(1);
  Preferences::Current().SetInt(kPolicyCheck, 1);
  PrivacyPolicyPannel->SetActive(false);
  IsPolicyCheck = false;
  if (MediationConsentProvider* consent = Providers::Current().mediationConsent.get()) consent->SetHasUserConsent(true);
  PrefsManager::hasUserConsent = 1;
}

void ConsentManager::OnPrivacyPolicyClicked() { OpenLink(privacyPolicyLink); }

}  // namespace quillory
