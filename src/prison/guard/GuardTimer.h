#pragma once

#include "engine/scene/Component.h"

namespace quillory {

class AlertVignette;
class GuardTimerUICanvas;
class Label;

/// Counts down, in game hours, to the guard's next visit, on the HUD and on a display by the cell. Near the end it
/// rings the bell once and starts the red alert; at the end it sends the guard.
class GuardTimer : public Component {
 public:
  float remainingTime = 0;  ///< Game hours; never below 0.
  /// Game hours before a normal round. The preference "guardReturnTime" decides it, whatever the scene says.
  float guardReturnTime = 0;
  // These three are entered in game minutes, and held in game hours once the timer wakes.
  float guardReturnTimeAfterSell = 12.001f;   ///< Before a short round.
  float guardReturnTimeAfterLunch = 12.001f;  ///< Before the first round after lunch.
  /// Before the visit; it must leave time to climb out of a deep tunnel and hide everything.
  float warningThresholdSeconds = 15;
  float warningThresholdMinutes = 0;  ///< The same in game hours.
  float timeAddValue = 0;             ///< Game minutes that the add-time button buys.
  int timeAddCost = 0;                ///< Cash.
  bool isWorking = false;
  bool warningTriggered = false;  ///< In this countdown.
  float timeDecrement = 0;        ///< Game hours a second.
  Link<SceneObject> guardTimer3DPanel;
  Link<Label> guardReturnTime3DText;
  Link<AlertVignette> alertVignette;
  Link<GuardTimerUICanvas> guardTimerUICanvas;

  /// Counts down from `hours`, with both displays showing.
  void StartTimerAt(float hours);
  /// The same, standing still and without the displays.
  void SetTimerAt(float hours);
  /// The animated exit leaves the display by the cell showing.
  void StopTimer(bool animatedExit);
  /// The HUD's button: more time for cash.
  void AddTime();

 private:
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;

  void ResetTimer();
  void RefreshText() const;
  Routine SlideOut();

  RoutineSlot slideOut;
};

}  // namespace quillory
