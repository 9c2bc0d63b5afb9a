#include "engine/platform/LocalTime.h"

#include <ctime>

#include "engine/time/Time.h"

namespace quillory {

LocalTime LocalTime::Now() {
  const auto date = static_cast<std::time_t>(Time::Date());
  std::tm parts{};
  tzset();  // The player may have changed zone since the game started.
  localtime_r(&date, &parts);
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

}  // namespace quillory
