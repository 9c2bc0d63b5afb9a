#pragma once

#include <string>
#include <vector>

namespace quillory {

/// One notification that the game schedules: what it shows, and its delay from the moment it is scheduled.
struct Notification {
  int id = 0;
  std::string iconLarge = "common";
  std::string iconSmall = "common";
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
  std::vector<std::string> allTitles;  ///< One is drawn each time it is scheduled.
  std::string title = "Quillory";
  std::string desc = "It's time to open & expand your store!";
  std::string intentDataString = "common";
  std::string eventString = "OpenFromNotification_NewDay";  ///< Sent when the app is opened from it.

  int DelaySeconds() const { return hours * 3600 + minutes * 60 + seconds; }
};

}  // namespace quillory
