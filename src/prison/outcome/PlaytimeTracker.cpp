/*
 * Adds up real seconds of play in stretches: a save folds the time since sessionStartTime into the
 * total and the pref, then starts a new stretch.
 */
#include "prison/outcome/PlaytimeTracker.h"

#include <fmt/format.h>

#include <cmath>

namespace quillory {

void PlaytimeTracker::OnStart() {
  totalPlayTime = escapePlayTime;
  sessionStartTime = Time::RealNow();
}

void PlaytimeTracker::OnPause(bool paused) {
  if (paused) {
    SavePlaytime();
  } else {
    sessionStartTime = Time::RealNow();  // The time away is not play.
  }
}

void PlaytimeTracker::SavePlaytime() {
  const float now = Time::RealNow();
  totalPlayTime += now - sessionStartTime;
  // Moved on so that the next save does not add this stretch twice.
  sessionStartTime = now;
  escapePlayTime = totalPlayTime;
}

void PlaytimeTracker::ResetPlaytime() {
  totalPlayTime = 0;
  escapePlayTime = 0;
  sessionStartTime = Time::RealNow();
}

std::string PlaytimeTracker::FormatPlaytime(float seconds) {
  const auto whole = static_cast<long long>(std::floor(std::max(seconds, 0.f)));
  // 3725 seconds give 3725 / 3600 = 1, 62 % 60 = 2 and 3725 % 60 = 5.
  return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

}  // namespace quillory
