#pragma once

#include "core/registry/SceneSingleton.h"
#include "core/state/InternetConnection.h"

namespace quillory {

/// Polls the device's network reachability and, while the remote switch asks for it, stops play behind the
/// no-internet panel until the network is back and the player retries.
class CheckInternet : public PersistentSceneSingleton<CheckInternet> {
 public:
  Link<SceneObject> PanelToShow;  ///< The no-internet panel.
  InternetConnection CurrentConnection = InternetConnection::Connected;
  bool firstEvent = false;
  float waitTime = 2;       ///< Real seconds until the next test.
  float waitTimeFirst = 2;  ///< Real seconds from the start of polling to the first test.
  bool retryClicked = false;
  bool Running = false;  ///< A check is waiting to test.

  /// Restarts polling when "NoNetPanel" is 1, else stops it.
  void StartCheckingInternet();
  void StopCheckingInternet();
  /// The panel's button; ignored while a check is running.
  void Retry();
  bool IsNetConnected() const { return CurrentConnection == InternetConnection::Connected; }
  void FirstEvent();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

  Task Check(float firstWait);

  RoutineHandle check;
};

}  // namespace quillory
