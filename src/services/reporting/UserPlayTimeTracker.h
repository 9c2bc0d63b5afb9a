#pragma once

#include "engine/scene/Component.h"

namespace quillory {

/// Keeps the total play time and that of the current part of the day in the preferences, across app runs. It shares
/// its count with CustomEventReporter's, so that a scene may hold both.
class UserPlayTimeTracker : public Component {
 public:
  static inline AppWide<float> TotalSessionTime{0};   ///< The last GetSessionTime.
  static inline AppWide<float> TotalHourPlayTime{0};  ///< The last GetHourPlayTime.

  /// Real seconds played since the totals were last saved.
  static float GetSessionTime();
  /// Seconds played in the current part of the day.
  static float GetHourPlayTime();
  static void ResetHourPlayTime();
  static void SavePlayTimes();

 private:
  void OnStart() override;
  void OnPause(bool paused) override;
};

}  // namespace quillory
