/*
 * Starts the analytics service and carries the fetched remote values to their users. StartServices
 * leads through AwaitDependencies, InitializeServices, FetchDataAsync and AwaitFetch to
 * FetchComplete; the two Await steps are tasks, so the caller does not wait for them. Only a
 * successful fetch goes on to GetRemoteData, which copies the values into the ads classes, the
 * preferences and this class's own statics. A dependency problem stops the chain before anything
 * is sent or fetched.
 */
#include "services/config/RemoteConfigManager.h"

#include <cstdint>
#include <limits>
#include <string>

#include "core/prefs/PrefsManager.h"
#include "engine/app/Log.h"
#include "services/ads/AdBreaksController.h"
#include "services/ads/AdsManager.h"
#include "services/providers/Providers.h"

namespace quillory {
namespace {

using Value = RemoteConfigProvider::Value;

// Looked up anew at each call and dereferenced unchecked, so a remote-config provider must be in
// place before any method here runs.
RemoteConfigProvider& Service() { return *Providers::Current().remoteConfig; }

// The remote keys with their in-app values.
constexpr int64_t kAdShowTimer = 120;
constexpr int64_t kAdShowTimerRewarded = 40;
constexpr bool kShowTutAd = true;
constexpr bool kShowSleepAd = true;
constexpr bool kShowNegotiateAd = true;
constexpr bool kCheckNoInternet = false;
constexpr bool kIs3DCashOn = true;
constexpr bool kIs3DCurrencyOn = true;
constexpr bool kIsResetAdTimerOnReward = true;

// Built once, at the first call. GetRemoteData falls back on the same constants, so a new key
// needs a constant, an entry here and a read there, all with the same spelling.
const std::map<std::string, Value>& Defaults() {
  static const std::map<std::string, Value> defaults = {
      {"ADShowTimer", kAdShowTimer},
      {"ADShowTimerRewarded", kAdShowTimerRewarded},
      {"ShowTutAd", kShowTutAd},
      {"ShowSleepAd", kShowSleepAd},
      {"ShowNegotiateAd", kShowNegotiateAd},
      {"CheckNoInternet", kCheckNoInternet},
      {"is3DCashON", kIs3DCashOn},
      {"is3DCurrencyON", kIs3DCurrencyOn},
      {"isResetAdTimerOnReward", kIsResetAdTimerOnReward},
  };
  return defaults;
}

/// An interval in seconds that the preferences can hold; anything else leaves the in-app one.
int64_t Interval(const char* key, int64_t inApp) {
  const std::optional<int64_t> value = Service().GetInteger(key);
  // The upper limit is there because GetRemoteData narrows the result to int for the preferences.
  // With 120 in the app, a remote 90 is taken, while 0 or 3000000000 is logged and gives 120; a
  // missing value gives 120 without a warning.
  if (value && *value > 0 && *value <= std::numeric_limits<int32_t>::max()) return *value;
  if (value) Log::Warning("remote value {} = {} is no interval in seconds; {} stays in force", key, *value, inApp);
  return inApp;
}

// Only a missing value falls back: a remote false wins over an in-app true.
bool Switch(const char* key, bool inApp) { return Service().GetBool(key).value_or(inApp); }

const char* ConsentName(RemoteConfigManager::ConsentType type) {
  using enum RemoteConfigManager::ConsentType;
  switch (type) {
    case AnalyticsStorage:
      return "analytics_storage";
    case AdStorage:
      return "ad_storage";
    case AdUserData:
      return "ad_user_data";
    case AdPersonalization:
      return "ad_personalization";
  }
  // Reached only by a value outside the enumeration, as each enumerator returns above.
  return "unknown";
}

}  // namespace

void RemoteConfigManager::Event(std::string_view eventName) const {
  // An event that comes too early is dropped, not kept for later.
  if (servicesInitialized) Service().LogEvent(eventName);
}

void RemoteConfigManager::SendConsentDetail(char flag) {
  using enum ConsentType;
  lastConsentStatus = flag == '1' ? ConsentStatus::Granted : ConsentStatus::Denied;
  // All four types are set together, so the map sent below is complete at each call.
  for (ConsentType type : {AnalyticsStorage, AdStorage, AdUserData, AdPersonalization})
    consent[type] = lastConsentStatus;
  std::map<std::string, bool> granted;
  for (const auto& [type, status] : consent) granted[ConsentName(type)] = status == ConsentStatus::Granted;
  Service().SetConsent(granted);
}

void RemoteConfigManager::StartServices() {
  Service().CheckDependencies();
  StartTask(AwaitDependencies());
}

Task RemoteConfigManager::AwaitDependencies() {
  co_await Until([] { return Service().IsDependencyCheckDone(); });
  dependencyStatus = Service().DependencyProblem();
  // On a problem servicesInitialized stays false, which keeps Event silent, and the remote statics
  // keep their initial values.
  if (!dependencyStatus.empty()) {
    Log::Error("the analytics service cannot start: {}", dependencyStatus);
    co_return;
  }
  InitializeServices();
}

void RemoteConfigManager::InitializeServices() {
  Service().SetCollectionEnabled(true);
  Service().SetUserProperty("sign_up_method", "Vendra");
  // Set after collection is switched on, so no event from Event goes out before that.
  servicesInitialized = true;
  // The defaults are registered before the fetch starts.
  Service().SetDefaults(Defaults());
  if (isDebug) Log::Error("remote values: defaults registered");
  FetchDataAsync();
}

void RemoteConfigManager::FetchDataAsync() {
  Service().Fetch(0);
  StartTask(AwaitFetch());
}

Task RemoteConfigManager::AwaitFetch() {
  co_await Until([] { return Service().IsFetchDone(); });
  FetchComplete();
}

void RemoteConfigManager::FetchComplete() {
  using enum RemoteConfigProvider::FetchStatus;
  const RemoteConfigProvider::FetchStatus status = Service().LastFetchStatus();
  if (isDebug) Log::Error("remote values: fetch ended, status {}", static_cast<int>(status));
  if (status == Success) {
    // Activation comes before GetRemoteData, which reads through the same service.
    Service().Activate();
    GetRemoteData();
  } else if (status == Failure || status == Pending) {
    // Without fetched values the thresholds and switches stay as they were, and
    // onRemoteValuedFetched is not raised.
    if (AdsManager::Instance) AdsManager::Instance->InitializeBannerAds();
  }
}

void RemoteConfigManager::GetRemoteData() {
  if (isApplied) return;
  // Set before any value is written, so a subscriber that leads back here during the Raise below
  // finds the work done.
  isApplied = true;

  const int64_t adShowTimer = Interval("ADShowTimer", kAdShowTimer);
  AdsManager::adShowTimerThreshold = adShowTimer;
  PrefsManager::adShowTimerThreshold = static_cast<int>(adShowTimer);
  // The controller keeps its own copies of the threshold and may be absent; the static and the
  // preference above are written either way.
  if (AdsManager::Instance && AdsManager::Instance->adBreaksController) {
    AdBreaksController& breaks = *AdsManager::Instance->adBreaksController;
    breaks.originalThreshold = adShowTimer;
    breaks.currentThreshold = adShowTimer;
  }
  const int64_t afterRewarded = Interval("ADShowTimerRewarded", kAdShowTimerRewarded);
  AdsManager::adShowTimerAfterRewThreshold = afterRewarded;
  PrefsManager::adShowTimerAfterRewThreshold = static_cast<int>(afterRewarded);
  // Follows both interval writes, so the breaks start with the new thresholds in place.
  if (AdsManager::Instance) AdsManager::Instance->TriggerAdBreakAds();

  AdsManager::showTutAd = Switch("ShowTutAd", kShowTutAd);
  AdsManager::showSleepAd = Switch("ShowSleepAd", kShowSleepAd);
  AdsManager::showNegotiateAd = Switch("ShowNegotiateAd", kShowNegotiateAd);
  isCheckInternet = Switch("CheckNoInternet", kCheckNoInternet);
  PrefsManager::lastNetPanelFetchedValue = isCheckInternet ? 1 : 0;
  is3DCashON = Switch("is3DCashON", kIs3DCashOn);
  PrefsManager::is3DCashON = is3DCashON ? 1 : 0;
  is3DCurrencyON = Switch("is3DCurrencyON", kIs3DCurrencyOn);
  PrefsManager::is3DCurrencyON = is3DCurrencyON ? 1 : 0;
  isResetAdTimerOnReward = Switch("isResetAdTimerOnReward", kIsResetAdTimerOnReward);
  if (isDebug) Log::Error("remote values applied: ad breaks every {} s", adShowTimer);

  // Raised last, so subscribers find every value already written.
  if (onRemoteValuedFetched.HasSubscribers()) onRemoteValuedFetched.Raise();
}

}  // namespace quillory
