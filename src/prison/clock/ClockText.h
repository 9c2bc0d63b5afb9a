#pragma once

#include <string>

namespace quillory {

/// 13.5 hours is "1:30 PM".
std::string ClockTextAMPM(float timeOfDay);
/// 13.5 hours is "13:30".
std::string ClockText24Hours(float timeOfDay);

}  // namespace quillory
