#pragma once

#include <string>

#include "core/prefs/Pref.h"
#include "engine/scene/Component.h"

namespace quillory {

/// The time played since the last escape, across launches. It runs on real time, so a paused panel counts and the
/// app in the background does not.
class PlaytimeTracker : public Component {
 public:
  static inline const Pref<float> escapePlayTime{"EscapePlayTime", 0, Flush::AtOnce};  ///< Seconds.

  float sessionStartTime = 0;  ///< Real seconds since the app started, when the stretch not yet saved began.
  float totalPlayTime = 0;     ///< Seconds, up to that stretch.

  /// Adds the stretch since the last save, and begins a new one.
  void SavePlaytime();
  float GetTotalPlaytimeSeconds() const { return escapePlayTime; }
  /// As saved last.
  std::string GetFormattedPlaytime() const { return FormatPlaytime(escapePlayTime); }
  void ResetPlaytime();

  /// Hours, minutes and seconds, each of at least two digits: "01:02:05", "100:00:00".
  static std::string FormatPlaytime(float seconds);

 private:
  void OnStart() override;
  void OnPause(bool paused) override;
};

}  // namespace quillory
