#pragma once

#include "engine/scene/Component.h"

namespace quillory {

/// Reddens the screen while the guard is about to come and something would get the player arrested.
class AlertVignette : public Component {
 public:
  bool triggerAlertCheck = false;
  bool triggerAlertLunchTimer = false;  ///< At lunch, when nobody expects the player to be in his cell.
  bool isDebug = false;

  void StartAlertCheck();
  void StartAlertCheck_LunchTimer();
  /// Also hides the overlay.
  void StopAlertCheck();
  /// Also writes whether the player is out of his cell.
  bool isAnyArrestConditionActive() const;

 private:
  void OnStep() override;
  void ShowOverlay(bool shown) const;
};

}  // namespace quillory
