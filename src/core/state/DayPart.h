#pragma once

#include <cmath>

namespace quillory {

/// Reports give it as its number.
enum class DayPart { Morning = 1, Evening, Night };

/// These hours are fixed: they do not follow the times at which the prison wakes and sleeps.
inline DayPart DayPartAt(float timeOfDay) {
  const float hour = std::fmod(timeOfDay, 24.f);
  if (hour >= 5 && hour < 15) return DayPart::Morning;
  return hour >= 15 && hour < 22 ? DayPart::Evening : DayPart::Night;
}

}  // namespace quillory
