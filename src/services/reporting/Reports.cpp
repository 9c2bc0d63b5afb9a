#include "services/reporting/Reports.h"

#include "core/prefs/PrefsManager.h"
#include "services/reporting/AnalyticsManager.h"
#include "services/reporting/AttributionReporter.h"

namespace quillory {
namespace {

std::string AssetName(Money money) { return money == Money::Cash ? "Cash" : "Currency"; }
DayPart CurrentPart() { return DayPartAt(PrefsManager::timeOfDay); }

}  // namespace

void ReportDesignEvent(std::string_view name) {
  if (AnalyticsManager::Instance) AnalyticsManager::Instance->Send_DesignEvent(name);
}

void ReportEarn(int amount, Money money, const std::string& source, Earned how) {
  AttributionReporter::Report_Earn_Asset(PrefsManager::currentDay, CurrentPart(), amount,
                                         how == Earned::Free ? "Free" : "Rewarded", AssetName(money), source);
}

void ReportSpend(int amount, Money money, const std::string& sink) {
  AttributionReporter::Report_Spend_Asset(PrefsManager::currentDay, CurrentPart(), amount, AssetName(money), sink);
}

}  // namespace quillory
