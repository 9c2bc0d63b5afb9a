/*
 * Leads the player through the consent form and passes the answer on. Each step starts the next
 * from a provider callback: update the consent info, load the form, show it if an answer is
 * required, then read the stored consents when it is dismissed. An error at any step is logged and
 * ends the chain. The result is one character, '1' or '0' for personalised ads, which goes to the
 * remote config and the attribution reporter.
 */
#include "services/splash/ConsentFormManager.h"

#include <algorithm>
#include <initializer_list>

#include "engine/app/Log.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "services/config/RemoteConfigManager.h"
#include "services/providers/Providers.h"
#include "services/reporting/AttributionReporter.h"
#include "services/splash/SplashController.h"

namespace quillory {
namespace {

/// Purposes counted from 1.
bool AllGranted(const std::array<char, 11>& purposes, std::initializer_list<int> numbers) {
  return std::ranges::all_of(numbers, [&](int number) { return purposes[number - 1] == '1'; });
}

// Always gives 11 characters, so that a purpose can be looked up without a length check: "11"
// becomes "11000000000", and anything past the eleventh is cut off.
std::array<char, 11> Padded(std::string_view consents) {
  std::array<char, 11> purposes;
  purposes.fill('0');
  std::copy_n(consents.begin(), std::min(consents.size(), purposes.size()), purposes.begin());
  return purposes;
}

// The longer list is tested first, because whoever grants it also grants the shorter one.
// "11110010110" gives '1'; "11000010110", without 3 and 4, gives '0'; "1" satisfies neither list
// and keeps the previous flag.
char FlagOf(const std::array<char, 11>& purposes, char previous) {
  if (AllGranted(purposes, {1, 2, 3, 4, 7, 9, 10})) return '1';
  if (AllGranted(purposes, {1, 2, 7, 9, 10})) return '0';
  return previous;
}

}  // namespace

char ConsentFormManager::PersonalisationFlag(std::string_view consents, char previous) {
  return FlagOf(Padded(consents), previous);
}

void ConsentFormManager::OnStart() {
  purposeConsentsDefault.fill('0');
  ConsentFormProvider* provider = Providers::Current().consentForm.get();
  if (!provider) return Debug("no consent form on this build");
  const ConsentRequest request{.debugGeography = ConsentRequest::Geography::Eea,
                               .testDeviceIds = {testDeviceId},
                               .tagForUnderAgeOfConsent = false};
  // The answer may come after this component is gone, so the callback holds a reference that it
  // can test.
  const Ref<ConsentFormManager> self(*this);
  provider->RequestConsentInfoUpdate(request, [self](const std::string& error) {
    if (self) self->OnConsentInfoUpdated(error);
  });
}

void ConsentFormManager::OnConsentInfoUpdated(const std::string& error) {
  if (!error.empty()) return Debug("Consent Info Error " + error);
  const ConsentFormProvider* provider = Providers::Current().consentForm.get();
  if (provider && provider->IsConsentFormAvailable()) LoadForm();
}

void ConsentFormManager::LoadForm() {
  ConsentFormProvider* provider = Providers::Current().consentForm.get();
  if (!provider) return;
  const Ref<ConsentFormManager> self(*this);
  provider->LoadConsentForm([self](std::shared_ptr<ConsentForm> form, const std::string& error) {
    if (self) self->OnLoadConsentForm(std::move(form), error);
  });
}

void ConsentFormManager::OnLoadConsentForm(std::shared_ptr<ConsentForm> form, const std::string& error) {
  if (!error.empty()) return Debug("Form Load Error " + error);
  // Kept in the member so that the form stays alive while it is shown.
  consentForm = std::move(form);
  const ConsentFormProvider* provider = Providers::Current().consentForm.get();
  // This is also where the reload after a dismissal ends, once no answer is required any more.
  if (!consentForm || !provider || provider->Status() != ConsentFormStatus::Required) return;
  const Ref<ConsentFormManager> self(*this);
  consentForm->Show([self](const std::string& dismissError) {
    if (self) self->OnDismissForm(dismissError);
  });
}

void ConsentFormManager::OnDismissForm(const std::string& error) {
  if (!error.empty()) return Debug("Form Show Error " + error);
  const Preferences& store = Preferences::Current();
  const std::string consents = store.GetString(kPurposeConsents);
  const int gdprApplies = store.GetInt(kGdprApplies);
  purposeConsentsDefault = Padded(consents);
  // With no stored consents the flag keeps its value, nothing is reported and the splash is not
  // told to go on; the form is only loaded again.
  if (!consents.empty()) {
    ispersonlizd = FlagOf(purposeConsentsDefault, ispersonlizd);
    Debug(std::string("personalised ads: ") + (ispersonlizd == '1' ? "yes" : "no"));
    if (const Ref<RemoteConfigManager> remote = RemoteConfigManager::Instance) remote->SendConsentDetail(ispersonlizd);
    if (const Ref<AttributionReporter> attribution = AttributionReporter::Instance) {
      attribution->UpdateSharingOption(std::to_string(gdprApplies), ispersonlizd, ispersonlizd);
    }
    // The splash goes on after any stored answer, whether the flag is '1' or '0'.
    if (splashController) splashController->OnPolicyAcceptPressed(true);
  }
  LoadForm();  // Shown again only while an answer is still required.
}

// Clears the whole preference store, not just the consent keys, and flushes it before scene 0 is
// loaded.
void ConsentFormManager::Restart() const {
  Preferences::Current().DeleteAll();
  Preferences::Current().Flush();
  Scene::Current().LoadAsync(0);
}

void ConsentFormManager::Debug(std::string_view line) const {
  if (isDebug) Log::Error("Consent form: {}", line);
}

}  // namespace quillory
