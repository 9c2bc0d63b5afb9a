#pragma once

#include <string>

namespace quillory {

/// 13.5 hours is "1:30 PM".
std::string ClockTextAMPM(float timeOfDay);
/// 13.5 hours is "13:30".
std::string ClockText24Hours(float timeOfDay);
/// What is left of a countdown in game hours: 2.5 is "02:30", and 100 is "100:00".
std::string CountdownText(float hours);

}  // namespace quillory
