/*
 * Watches the clock each frame and, when the part of the day changes, sends one summary of the
 * part that ended. OnFrame detects the change and FireOnceForPart builds the summary from the
 * preference counters, then zeroes them so that the next part starts from nothing. Two parts are
 * remembered: the one last seen, and the one whose counters are still running.
 */
#include "services/reporting/DayPartAnalyticsWatcher.h"

#include <cmath>

#include "core/prefs/PrefsManager.h"
#include "engine/platform/NumberFormat.h"
#include "prison/clock/DayManager.h"
#include "services/reporting/AttributionReporter.h"
#include "services/reporting/UserPlayTimeTracker.h"

namespace quillory {

void DayPartAnalyticsWatcher::OnStart() {
  _lastKnownDay = PrefsManager::currentDay;
  _lastPart = _currentCompletedPart = dayManager->GetCurrentDayPart();
  _initialized = true;
  if (fireOnFirstObservedChange) FireOnceForPart(_lastPart);
}

// The new day is handled before the part is compared, because the set of parts already begun must
// be empty when the morning arrives. Otherwise yesterday's morning would block today's.
void DayPartAnalyticsWatcher::OnFrame() {
  if (!_initialized || PrefsManager::tutorialCompleted != 1) return;
  if (PrefsManager::currentDay != _lastKnownDay) {
    _lastKnownDay = PrefsManager::currentDay;
    _firedThisDay.clear();
  }
  const DayPart part = dayManager->GetCurrentDayPart();
  if (part == _lastPart) return;
  _lastPart = part;
  FireOnceForPart(part);
}

void DayPartAnalyticsWatcher::FireOnceForPart(DayPart part) {
  // A repeated part returns before the reset, so the counters run on and go into the next summary.
  if (!_firedThisDay.insert(part).second) return;

  // Example: on day 4 the morning begins after a night, so the night is reported with day 3.
  const DayPart ended = _currentCompletedPart;
  // A night ends on the day after the one it began; any other part is reported with the day on which it ends, so an
  // evening slept through goes with the next day.
  const int day = PrefsManager::currentDay - (ended == DayPart::Night ? 1 : 0);
  if (ended == DayPart::Night) {
    AttributionReporter::Report_Asset_Balance(day, ended, NumberFormat::Shortest(PrefsManager::playerCash.Get()),
                                              std::to_string(PrefsManager::currency.Get()));
  }
  // Must run before the reset below, which zeroes what is read here. Play time is rounded up to
  // whole seconds: 61.2 gives "62".
  AttributionReporter::Report_Day_Completed({
      .day = day,
      .hour = ended,
      .playTime = std::to_string(static_cast<int64_t>(std::ceil(UserPlayTimeTracker::GetHourPlayTime()))),
      .itemsCollected = PrefsManager::hourItemsCollected,
      .itemsSold = PrefsManager::hourItemsSold,
      .caughtCount = PrefsManager::hourCaughtCount,
      .cashEarned = NumberFormat::Shortest(PrefsManager::hourCashEarned.Get()),
      .cashSpent = NumberFormat::Shortest(PrefsManager::hourCashSpent.Get()),
      .currencyEarned = std::to_string(PrefsManager::hourCurrencyEarned.Get()),
      .currencySpent = std::to_string(PrefsManager::hourCurrencySpent.Get()),
      .interstitialCount = PrefsManager::hourInterCount,
      .rewardedCount = PrefsManager::hourRewardedCount,
  });
  currentReportingDay = day;
  currentCompletedPart = static_cast<int>(ended);

  ResetAll_DayHour_Prefs();
  _currentCompletedPart = part;
}

void DayPartAnalyticsWatcher::ResetAll_DayHour_Prefs() {
  UserPlayTimeTracker::ResetHourPlayTime();
  for (const auto* counter :
       {&PrefsManager::hourItemsCollected, &PrefsManager::hourItemsSold, &PrefsManager::hourCaughtCount,
        &PrefsManager::hourCurrencyEarned, &PrefsManager::hourCurrencySpent, &PrefsManager::hourInterCount,
        &PrefsManager::hourRewardedCount}) {
    *counter = 0;
  }
  PrefsManager::hourCashEarned = 0;
  PrefsManager::hourCashSpent = 0;
}

}  // namespace quillory
