#pragma once

#include <string_view>

#include "core/state/DayPart.h"
#include "engine/scene/Component.h"

namespace quillory {

class DayNightSunCycle;
struct DayStatus;

/// The prison's clock. It counts the days, switches between day and night, and lets the player sleep through a night.
class DayManager : public Component {
 public:
  bool isDebug = false;
  float dayDuration = 120;  ///< Seconds for 24 game hours.
  float timeOfDay = 0;      ///< Game hours, like the next three.
  float startTime = 5;      ///< The prison wakes.
  float sleepTime = 22;     ///< The day ends for the guard and the inmates.
  float endTime = 24;       ///< The next day begins, at 0.
  bool stopTime = false;
  Link<Transform> playerWakeUpPos;
  float fadeDuration = 0;   ///< Seconds, each way.
  float sleepAnimWait = 0;  ///< Seconds; below `fadeDuration` the player sees himself being moved.
  Link<DayNightSunCycle> dayNightSunCycle;

  /// Takes the stored time up as daytime; the next step of the clock sorts out whether it is.
  void InitializeDay();
  void OnSleepPressed();
  /// The morning after a sleep.
  void StartNewMorning();
  /// Midnight.
  void StartNewDay();
  void SleepTimeReached();
  void ResetDays();

  DayPart GetCurrentDayPart() const { return DayPartAt(timeOfDay); }
  /// The hours after midnight count to the day that has just begun.
  int GetCurrentReportingDay() const;

  void UpdateTimeDisplayAMPM() const;
  void UpdateTimeDisplay_24Hours() const;
  void UpdateDayDisplay() const;

  void LoadDaysData();
  void SaveDaysData() const;

 private:
  /// The app may pause, and so save, before the first frame.
  void OnWake() override { LoadDaysData(); }
  void OnStart() override;
  void OnFrame() override;
  void OnPause(bool paused) override;

  void PassDailyMoments();
  void BeginDay(int day, float time);
  void WakeThePrison();
  void UpdateDayStatus();
  Routine Sleep();
  void FadeTo(float alpha);
  void Debug(std::string_view message) const;

  bool SleptBeforeNewDayStarted = false;
  const DayStatus* currentStatus = nullptr;
  RoutineSlot sleep;
};

}  // namespace quillory
