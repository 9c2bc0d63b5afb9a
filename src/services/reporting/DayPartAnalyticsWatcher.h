#pragma once

#include <set>

#include "core/state/DayPart.h"
#include "engine/scene/Component.h"

namespace quillory {

class DayManager;

/// Sums up each part of the day as it ends, from the counters gathered since the last summary, and zeroes them.
/// Nothing is summed up before the tutorial is completed. A part that sleep skips is never summed up: its time goes
/// into the summary of the part the player fell asleep in, which is reported with the day on which it ends.
class DayPartAnalyticsWatcher : public Component {
 public:
  Link<DayManager> dayManager;
  bool fireOnFirstObservedChange = false;  ///< Also sums up the part that is current at the start.

  int currentReportingDay = 0;  ///< Those of the last summary.
  int currentCompletedPart = 0;

  /// `part` has begun; the part that ended is summed up unless `part` already began on this day.
  void FireOnceForPart(DayPart part);
  static void ResetAll_DayHour_Prefs();

 private:
  void OnStart() override;
  void OnFrame() override;

  DayPart _lastPart = DayPart::Morning;
  DayPart _currentCompletedPart = DayPart::Morning;
  int _lastKnownDay = -1;
  std::set<DayPart> _firedThisDay;
  bool _initialized = false;
};

}  // namespace quillory
