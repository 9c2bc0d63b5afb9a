/*
 * Builds the custom events of the game and hands them to the custom event provider. Most of them
 * go through Send, which puts the player's common parameters between the event's leading and
 * trailing ones; switches, attribution, revenue, text and progression events go to the provider
 * without them. Play time comes from PlayClock, which this component starts, pauses, resumes and
 * saves as the app does. Two file-wide marks measure the real time since the last start, save or
 * resume.
 */
#include "services/reporting/CustomEventReporter.h"

#include "core/prefs/PrefsManager.h"
#include "engine/platform/NumberFormat.h"
#include "services/providers/Providers.h"
#include "services/reporting/AttributionReporter.h"
#include "services/reporting/PlayClock.h"

namespace quillory {
namespace {

// The custom events of the shop layer name one level of one kind.
const ReportValues kLevel{{"LevelCount", "1"}, {"LevelName", "GamePlay"}, {"LevelType", "Daily"}};

// The invariant culture keeps a decimal comma of the device out of the reports.
std::string Invariant(float value) { return NumberFormat::Shortest(value, Culture::Invariant); }

/// Sends `before`, the player's common parameters, then `after`.
void Send(std::string_view name, const ReportValues& before, const ReportValues& after) {
  // Copied because callers pass the shared kLevel. The order is part of the result: a day status
  // for day 3 has DayID=3, then the six common parameters, then Status, eight in all.
  ReportValues parameters = before;
  parameters.insert(parameters.end(),
                    {{"PlayerLevel", "1"},
                     {"SessionCount", std::to_string(PrefsManager::sessionCount.Get())},
                     {"SessionTime", Invariant(CustomEventReporter::GetSessionTime())},
                     {"UserPlaytime", Invariant(CustomEventReporter::CalculateUserPlayTime())},
                     {"CurrencyBalanceCash", Invariant(PrefsManager::playerCash)},
                     {"CurrencyBalanceEnergy", NumberFormat::Shortest(PrefsManager::currentEnergy.Get())}});
  parameters.insert(parameters.end(), after.begin(), after.end());
  Providers::Current().customEvents->LogEvent(name, parameters);
}

/// The events of a switch, which carry no common parameters.
std::string SendSwitch(std::string_view name, int dayId, int isOn) {
  // Only 1 means ON; 0, 2 or -1 all give OFF. The text is returned so that the caller can keep
  // exactly what was sent.
  std::string status = isOn == 1 ? "ON" : "OFF";
  Providers::Current().customEvents->LogEvent(
      name, {{"DayID", std::to_string(dayId)}, {"PlayerLevel", "1"}, {"Status", status}});
  return status;
}

// The marks of the shop's level and day clocks: real time of the last start, save or resume.
AppWide<float> levelMark{0}, dayMark{0};

}  // namespace

// Failed leaves the switch and shares the last return with values outside the enum, so the result
// is never null. With no default label, a compiler can warn about an enumerator added later.
const char* CustomEventReporter::StatusName(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Started:
      return "Started";
    case ProgressionStatus::Completed:
      return "Completed";
    case ProgressionStatus::Failed:
      break;
  }
  return "Failed";
}

void CustomEventReporter::OnBecameInstance() {
  Providers::Current().customEvents->Initialize();
  // Raised here, once for each time a component becomes the instance, so that events sent through
  // Send from now on carry the new session's number.
  PrefsManager::sessionCount += 1;
  PlayClock::Start();
  levelMark = dayMark = Time::RealNow();
}

void CustomEventReporter::OnEnable() {
  // Only the registered instance subscribes; a second component would otherwise report the same
  // attribution twice. This relies on the instance being set before OnEnable runs.
  if (Instance == this)
    AttributionReporter::OnAttributionSuccess.Subscribe(*this,
                                                        [](const Attribution& to) { Report_ThirdPartyAttr(to); });
}

void CustomEventReporter::OnDisable() { AttributionReporter::OnAttributionSuccess.Unsubscribe(*this); }

void CustomEventReporter::OnPause(bool paused) {
  if (Instance != this) return;
  if (paused) {
    // Saved before the clock is paused, since the app may be ended while in the background and not
    // come back to save.
    SaveUserPlayTime();
    PlayClock::Pause();
  } else {
    PlayClock::Resume();
    // Moves the marks past the pause. If the app pauses at 100 and resumes at 160, a query at 165
    // gives 5 seconds, not 65.
    levelMark = dayMark = Time::RealNow();
  }
}

void CustomEventReporter::Report_DayStatus(int dayId, ProgressionStatus status) {
  Send("DayStatus", {{"DayID", std::to_string(dayId)}}, {{"Status", StatusName(status)}});
}

void CustomEventReporter::Report_CashierHireStatus(Text cashierId, Text status) {
  Send("CashierHireStatus", {{"CashierID", cashierId}}, {{"Status", status}});
}

void CustomEventReporter::Report_CurrencySource(Text sourceType, Text source, Text offerId, Text offerType) {
  // The fixed level parameters lead this event, followed by the common ones and then the source
  // and its offer.
  Send("CurrencySource", kLevel,
       {{"SourceType", sourceType}, {"Source", source}, {"OfferID", offerId}, {"OfferType", offerType}});
}

void CustomEventReporter::Report_CurrencySink(Text sink) { Send("CurrencySink", kLevel, {{"Sink", sink}}); }

void CustomEventReporter::Report_Unlock(Text itemName, Text itemType, Text itemLevel, Text cost, Text costType,
                                        Text status) {
  Send("Unlock",
       {{"ItemName", itemName},
        {"ItemType", itemType},
        {"ItemLevel", itemLevel},
        {"Cost", cost},
        {"CostType", costType}},
       {{"Status", status}});
}

void CustomEventReporter::Report_Level(ProgressionStatus status) {
  Send("Level", kLevel, {{"Status", StatusName(status)}});
}

void CustomEventReporter::Report_Tutorial(Text stepId, Text stepName, ProgressionStatus status) {
  Send("Tutorial", {{"StepID", stepId}, {"StepName", stepName}}, {{"Status", StatusName(status)}});
}

void CustomEventReporter::Report_AdImpressionStatus(Text placement, Text adType, Text revenue, Text network) {
  Send("AdImpression", {{"AdPlacement", placement}, {"AdType", adType}}, {{"Revenue", revenue}, {"Network", network}});
}

void CustomEventReporter::Report_BillboardAdStatus(Text placement, Text adType, Text status) {
  Send("HoardyAds", {{"AdPlacement", placement}, {"AdType", adType}}, {{"Status", status}});
}

void CustomEventReporter::Report_BillboardStatus(int dayId, int isOn) {
  // Keeps the last status sent, "ON" or "OFF"; the three switches below do the same with their own
  // fields.
  billboardStatus = SendSwitch("HoardyState", dayId, isOn);
}
void CustomEventReporter::Report_SmallStoreStatus(int dayId, int isOn) {
  smallStoreStatus = SendSwitch("SmallStore", dayId, isOn);
}
void CustomEventReporter::Report_NewLicensesStatus(int dayId, int isOn) {
  newLicensesStatus = SendSwitch("NewLicenses", dayId, isOn);
}
void CustomEventReporter::Report_NewEconomyStatus(int dayId, int isOn) {
  newEconomyStatus = SendSwitch("NewEconomy", dayId, isOn);
}

void CustomEventReporter::Report_ThirdPartyAttribution(Text network, Text campaign, Text creative, Text adGroup) {
  Providers::Current().customEvents->LogEvent(
      "ThirdPartyAttribution",
      {{"Network", network}, {"Campaign", campaign}, {"Creative", creative}, {"AdGroup", adGroup}});
}

void CustomEventReporter::Report_ThirdPartyAttr(const Attribution& attribution) {
  Report_ThirdPartyAttribution(attribution.network, attribution.campaign, attribution.creative, attribution.adGroup);
}

void CustomEventReporter::Report_Revenue() {
  // Ad revenue is the whole of the total here, so one formatted text fills both keys and they
  // cannot differ.
  const std::string total = Invariant(TotalRevenue());
  Providers::Current().customEvents->LogEvent("Revenue", {{"AdRevenue", total}, {"TotalRevenue", total}});
}

void CustomEventReporter::Report_CustomEvent(Text name, Text text) {
  Providers::Current().customEvents->LogTextEvent(name, text);
}

void CustomEventReporter::Report_Progression(ProgressionStatus status, int level) {
  // The level is sent as text under a fixed event name, so progressions differ only by status and
  // level.
  Providers::Current().customEvents->LogProgression(status, "Quillory", std::to_string(level));
}

void CustomEventReporter::AdRevEvent(Text adType, Text network, Text unit, Text placement, double revenue) {
  Providers::Current().customEvents->LogAdRevenue(adType, network, unit, placement, revenue);
}

float CustomEventReporter::TotalRevenue() { return PrefsManager::adRevenue; }

// Send reports this value as SessionTime and the next one as UserPlaytime, so a change to either
// alters all events that carry the common parameters.
float CustomEventReporter::GetSessionTime() { return PlayClock::UnsavedPlay(); }
float CustomEventReporter::CalculateUserPlayTime() { return PlayClock::TotalPlay(); }
float CustomEventReporter::GetLevelPlayTime() { return PlayClock::PartPlay(); }
// Plain real time, not play time from PlayClock. Both marks are always set together, so this and
// the day version agree; before the first start the mark is 0 and the result is RealNow itself.
float CustomEventReporter::GetLevelSessionTimeFromLastSave() { return Time::RealNow() - levelMark; }
float CustomEventReporter::GetDaySessionTimeFromLastSave() { return Time::RealNow() - dayMark; }

void CustomEventReporter::SaveUserPlayTime() {
  // The marks move on each save as well, so the two times since the last save start again from 0.
  PlayClock::Save();
  levelMark = dayMark = Time::RealNow();
}

}  // namespace quillory
