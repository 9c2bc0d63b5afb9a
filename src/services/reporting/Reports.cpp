/*
 * Passes design events to the AnalyticsManager, and money earned or spent to the
 * AttributionReporter together with the day and the part of the day. Callers name only the amount,
 * the kind of money and its source or sink.
 */
#include "services/reporting/Reports.h"

#include "core/prefs/PrefsManager.h"
#include "core/registry/ReferenceManager.h"
#include "prison/clock/DayManager.h"
#include "services/reporting/AnalyticsManager.h"
#include "services/reporting/AttributionReporter.h"

namespace quillory {
namespace {

std::string AssetName(Money money) { return money == Money::Cash ? "Cash" : "Currency"; }

// Outside the gameplay scene there is no clock, only what it last saved.
Ref<DayManager> RunningClock() { return ReferenceManager::Instance ? Registry().DayManager : Ref<DayManager>(); }
// An empty clock reference selects the saved values, so a reward granted outside gameplay still
// carries a day and a part. The clock's reporting day is its own figure and need not equal the
// saved currentDay.
int CurrentDay() { return RunningClock() ? RunningClock()->GetCurrentReportingDay() : PrefsManager::currentDay.Get(); }
DayPart CurrentPart() {
  return RunningClock() ? RunningClock()->GetCurrentDayPart() : DayPartAt(PrefsManager::timeOfDay);
}

}  // namespace

void ReportDesignEvent(std::string_view name) {
  if (AnalyticsManager::Instance) AnalyticsManager::Instance->Send_DesignEvent(name);
}

void ReportEarn(int amount, Money money, const std::string& source, Earned how) {
  AttributionReporter::Report_Earn_Asset(CurrentDay(), CurrentPart(), amount, how == Earned::Free ? "Free" : "Rewarded",
                                         AssetName(money), source);
}

void ReportSpend(int amount, Money money, const std::string& sink) {
  AttributionReporter::Report_Spend_Asset(CurrentDay(), CurrentPart(), amount, AssetName(money), sink);
}

}  // namespace quillory
