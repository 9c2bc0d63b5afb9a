#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/registry/SceneSingleton.h"
#include "engine/scene/Event.h"

namespace quillory {

/// Starts the analytics service that also serves the remote values and the consent settings. At start-up it fetches
/// the remote values and pushes each to its user, starts the ad breaks and raises onRemoteValuedFetched.
class RemoteConfigManager : public PersistentSceneSingleton<RemoteConfigManager> {
 public:
  enum class ConsentType { AnalyticsStorage, AdStorage, AdUserData, AdPersonalization };
  enum class ConsentStatus { Granted, Denied };

  bool isDebug = false;
  bool servicesInitialized = false;  ///< Event sends nothing before.
  std::map<ConsentType, ConsentStatus> consent;

  // The remote values that are read where they are used, with their values before the first fetch.
  static inline AppWide<bool> isCheckInternet{true};
  static inline AppWide<bool> isResetAdTimerOnReward{false};
  static inline AppWide<bool> is3DCashON{true};
  static inline AppWide<bool> is3DCurrencyON{true};

  // Spelt in full, for the member Event hides the class template.
  static inline AppWide<quillory::Event<>> onRemoteValuedFetched;

  /// A parameterless analytics event, once the service has started.
  void Event(std::string_view eventName) const;
  /// '1' grants every consent type; anything else, NUL too, denies them.
  void SendConsentDetail(char flag);

  void StartServices();
  void InitializeServices();
  void FetchDataAsync();
  void FetchComplete();
  void GetRemoteData();

 private:
  void OnBecameInstance() override { StartServices(); }
  Task AwaitDependencies();
  Task AwaitFetch();

  /// Empty once the service's dependencies are found; before the check, the service is taken to be unavailable.
  std::string dependencyStatus = "unavailable";
  ConsentStatus lastConsentStatus = ConsentStatus::Denied;
  bool isApplied = false;  ///< The fetched values reach their users once a run.
};

}  // namespace quillory
