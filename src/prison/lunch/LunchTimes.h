#pragma once

// The arithmetic of the lunch times, apart from the scene.
namespace quillory {

/// A time of day as the scene sets it.
struct HourMinTime {
  int hour = 0;
  int minutes = 0;
};

/// The day that the lunch times fold into, whatever the clock's day lasts.
inline constexpr int kMinutesInADay = 1440;

/// Game hours into the day, from 0 up to 24. Minutes past the day's end, or before its start, wrap round into it.
constexpr float TimeOfDayOf(HourMinTime time) {
  const int minutes = time.hour * 60 + time.minutes;
  return static_cast<float>((minutes % kMinutesInADay + kMinutesInADay) % kMinutesInADay) / 60;
}

/// Game hours left at which the lunch countdown counts as run out, as the guard's does.
inline constexpr float kLunchCountdownOverAt = 0.015f;
/// Game hours that the lunch guard's mark may be missed by and still count as reached.
inline constexpr float kLunchGuardMarkSlack = 0.0001f;

}  // namespace quillory
