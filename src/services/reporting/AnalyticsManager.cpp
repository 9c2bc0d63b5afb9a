/*
 * Sends each design event to two receivers: RemoteConfigManager, if it has an instance, and then
 * the design event provider. The provider is initialized when this component becomes the instance.
 */
#include "services/reporting/AnalyticsManager.h"

#include <fmt/format.h>

#include "services/config/RemoteConfigManager.h"
#include "services/providers/Providers.h"

namespace quillory {

void AnalyticsManager::OnBecameInstance() { Providers::Current().designEvents->Initialize(); }

void AnalyticsManager::Send_DesignEvent(std::string_view eventName) const {
  if (RemoteConfigManager::Instance) RemoteConfigManager::Instance->Event(eventName);
  Providers::Current().designEvents->LogDesignEvent(eventName);
}

void AnalyticsManager::SendTutorialEvent(std::string_view tutorialName, std::string_view stage) {
  // "Dig" and "Start" give Tutorial_Dig_Start.
  tutorialString = fmt::format("Tutorial_{}_{}", tutorialName, stage);
  Send_DesignEvent(tutorialString);
}

void AnalyticsManager::Send_InterstitialFailEvent() const {
  // One failure yields three reports: an ad event, a general design event and a design event that
  // tells whether the network was reachable.
  const Providers& providers = Providers::Current();
  providers.designEvents->LogAdEvent(AdAction::FailedShow, AdEventType::Interstitial, "Prime", "Interstitial_Failed");
  Send_DesignEvent("Prime_Interstitial_Failed");
  Send_DesignEvent(providers.isNetworkReachable() ? "No_Interstitial_Avaliable_Internet"
                                                  : "No_Interstitial_Avaliable_No_Internet");
}

}  // namespace quillory
