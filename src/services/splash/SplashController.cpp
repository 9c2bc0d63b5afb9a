/*
 * Waits for OnAdsReady, then picks one of three ways to the loading panel: straight on if the step
 * ran before, the mediation flow, or the privacy panel and its button. They all meet in
 * OnPolicyAcceptPressed, which swaps the panels and records consent only for a press by the
 * player. The stored kPolicyShown carries the state between launches.
 */
#include "services/splash/SplashController.h"

#include "core/prefs/PrefsManager.h"
#include "engine/app/Log.h"
#include "engine/platform/Links.h"
#include "engine/storage/Preferences.h"
#include "services/ads/AdsManager.h"
#include "services/providers/Providers.h"

namespace quillory {

void SplashController::OnEnable() {
  AdsManager::OnAdsReady.Subscribe(*this, &SplashController::CheckShowPrivacyPolicyPanel);
}

void SplashController::OnDisable() { AdsManager::OnAdsReady.Unsubscribe(*this); }

void SplashController::CheckShowPrivacyPolicyPanel() {
  Preferences& store = Preferences::Current();
  if (store.HasKey(kPolicyShown)) {
    Debug("consent asked before: loading");
    return OnPolicyAcceptPressed(false);
  }
  store.SetInt(kPolicyShown, 1);  // Killed during this step, the app skips it at the next launch.
  store.Flush();
  const MediationConsentProvider* consent = Providers::Current().mediationConsent.get();
  if (consent && consent->IsInConsentRegion()) {
    Debug("in the consent region: the consent flow");
    return LoadAndShowCmpFlow();
  }
  Debug("outside the consent region: the privacy panel");
  PrivacyPolicyPanel->SetActive(true);
}

void SplashController::LoadAndShowCmpFlow() {
  MediationConsentProvider* consent = Providers::Current().mediationConsent.get();
  // Without a provider there is nobody to ask, so the splash moves on and records no consent.
  if (!consent) return OnPolicyAcceptPressed(false);
  // The flow answers later, when this component may be gone; the callback tests `self` before it
  // touches anything.
  const Ref<SplashController> self(*this);
  consent->ShowConsentFlow([self](const std::string& error, bool consented) {
    if (!self) return;
    // A flow that completes with a refusal records no consent: the player's no is not passed on as a yes.
    if (error.empty() && consented) {
      if (MediationConsentProvider* answered = Providers::Current().mediationConsent.get()) {
        answered->SetHasUserConsent(true);
      }
      PrefsManager::hasUserConsent = 1;
      self->Debug("consent flow done");
    } else if (error.empty()) {
      self->Debug("consent flow refused");
    } else {
      self->Debug("consent flow failed: " + error);
    }
    // Yes, no and failure all open the loading panel, so the splash cannot hang here. Passing
    // false keeps a refusal from being recorded as consent; a yes was recorded above, and
    // kPolicyShown stays 1.
    self->OnPolicyAcceptPressed(false);
  });
}

void SplashController::OnPolicyAcceptPressed(bool fromUser) {
  PrivacyPolicyPanel->SetActive(false);
  LoadingPanel->SetActive(true);
  Preferences& store = Preferences::Current();
  // Only a press that finds the value at 1 goes further and raises it to 2, so a second press
  // records nothing again.
  if (store.GetInt(kPolicyShown) != 1 || !fromUser) return;
  if (MediationConsentProvider* consent = Providers::Current().mediationConsent.get()) consent->SetHasUserConsent(true);
  PrefsManager::hasUserConsent = 1;
  store.SetInt(kPolicyShown, 2);
  store.Flush();
  Debug("the player accepted");
}

void SplashController::OnPrivacyPolicyClicked() { OpenLink(privacyPolicyLink); }

void SplashController::Debug(std::string_view line) const {
  if (isDebug) Log::Error("Splash: {}", line);
}

}  // namespace quillory
