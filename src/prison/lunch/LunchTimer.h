#pragma once

#include "engine/scene/Component.h"

namespace quillory {

class DayManager;
class LunchManager;
class LunchTimerUICanvas;

/// Counts down, in game hours, from the call to lunch until the hall opens. On the way it sends the lunch guard to open
/// the cells.
class LunchTimer : public Component {
 public:
  float remainingTime = 0;  ///< Game hours; never below 0.
  // These two are entered in game minutes, and held in game hours once the timer wakes.
  float lunchTimerDuration = 41;
  /// What is left when the lunch guard sets out on his round of the cells, which ends at the player's.
  float triggerLunchGuard = 20;
  bool isWorking = false;
  bool lunchGuardTriggered = false;  ///< In this countdown.
  float timeDecrement = 0;           ///< Game hours a second.

  // Taken from the registry at the start.
  Ref<LunchTimerUICanvas> lunchTimerUICanvas;
  Ref<DayManager> dayManager;
  Ref<LunchManager> lunchManager;

  /// Counts down from `hours`, on the HUD.
  void StartTimerAt(float hours);
  /// The same, standing still and off the HUD.
  void SetTimerAt(float hours);
  /// Slides the HUD's countdown out a moment later.
  void StopTimer();

 private:
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;

  void TakeRefs();
  void ResetTimer();
  void RefreshText() const;
  Routine SlideOut();

  RoutineSlot slideOut;
};

}  // namespace quillory
