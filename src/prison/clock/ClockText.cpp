/*
 * Turns game hours into text: the whole part gives the hour, and the fraction times 60 gives the
 * minutes, cut off and not rounded.
 */
#include "prison/clock/ClockText.h"

#include <fmt/format.h>

#include <cmath>

namespace quillory {
namespace {

// Wraps past midnight: 24.5 is hour 0.
int HourOf(float timeOfDay) { return static_cast<int>(timeOfDay) % 24; }
int MinuteOf(float timeOfDay) { return static_cast<int>((timeOfDay - std::floor(timeOfDay)) * 60); }

}  // namespace

std::string ClockTextAMPM(float timeOfDay) {
  const int hour = HourOf(timeOfDay);
  // Hours 0 and 12 both leave 0 here and read as 12: 0.5 is "12:30 AM".
  return fmt::format("{}:{:02} {}", hour % 12 == 0 ? 12 : hour % 12, MinuteOf(timeOfDay), hour < 12 ? "AM" : "PM");
}

std::string ClockText24Hours(float timeOfDay) {
  return fmt::format("{:02}:{:02}", HourOf(timeOfDay), MinuteOf(timeOfDay));
}

std::string CountdownText(float hours) {
  const float whole = std::floor(hours);
  return fmt::format("{:02}:{:02}", static_cast<int>(whole), static_cast<int>((hours - whole) * 60));
}

}  // namespace quillory
