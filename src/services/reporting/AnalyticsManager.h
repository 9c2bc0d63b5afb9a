#pragma once

#include <string>
#include <string_view>

#include "core/registry/SceneSingleton.h"

namespace quillory {

/// Sends the design events of the whole game. Most callers want ReportDesignEvent of Reports.h.
class AnalyticsManager : public PersistentSceneSingleton<AnalyticsManager> {
 public:
  std::string tutorialString;  ///< The last tutorial event.

  void Send_DesignEvent(std::string_view eventName) const;
  void Send_Tutorial_Start(std::string_view tutorialName) { SendTutorialEvent(tutorialName, "Start"); }
  void Send_Tutorial_Complete(std::string_view tutorialName) { SendTutorialEvent(tutorialName, "Complete"); }
  void Send_InterstitialFailEvent() const;

 private:
  void OnBecameInstance() override;
  void SendTutorialEvent(std::string_view tutorialName, std::string_view stage);
};

}  // namespace quillory
