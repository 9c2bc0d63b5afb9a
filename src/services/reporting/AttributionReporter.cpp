/*
 * Translates game events, ad revenue and consent into calls of the attribution provider. The
 * Report_ methods turn their arguments into text pairs and share SendAttributionEvent, while the
 * three revenue methods fill an AttributionRevenue and share TrackRevenue. Event keys are fixed
 * here, but the token, the name key and some source names come from the "attribution." settings.
 * In the other direction, UpdateAttributes asks the provider, and Success raises the answer to the
 * subscribers of OnAttributionSuccess.
 */
#include "services/reporting/AttributionReporter.h"

#include "engine/app/Log.h"
#include "services/AppSettings.h"
#include "services/providers/Providers.h"

namespace quillory {
namespace {

AttributionProvider& Provider() { return *Providers::Current().attribution; }
// The key is given without its prefix: "eventToken" reads "attribution.eventToken".
std::string Setting(const std::string& key) { return AppSettings::Current().Get<std::string>("attribution." + key); }

std::string Decimal(int value) { return std::to_string(value); }
// A part of the day is sent as its enumerator's number, not its name, so reordering DayPart would
// change the meaning of the reported hours.
std::string Decimal(DayPart part) { return Decimal(static_cast<int>(part)); }

}  // namespace

void AttributionReporter::OnWake() {
  // A later component replaces an earlier one here. The debug flag is copied to the class-wide one
  // because SendAttributionEvent is static and cannot read a member; changing debugEvents after
  // waking has no effect.
  Instance = *this;
  isDebugEvents = debugEvents;
  object.KeepAcrossScenes();
}

// All events share one token, so the receiver can tell them apart only by the name, which goes in
// first under the key from the settings. The copy leaves the caller's pairs as they were for the
// debug line.
void AttributionReporter::SendAttributionEvent(Text eventName, const ReportValues& pairs) {
  ReportValues parameters = pairs;
  parameters.emplace(parameters.begin(), Setting("eventNameKey"), eventName);
  Provider().TrackEvent(Setting("eventToken"), parameters);

  if (!isDebugEvents) return;
  std::string line = eventName;
  // Uses the original pairs, so the name appears once, at the start: "earn_asset day=2 hour=1
  // amount=50" and so on.
  for (const auto& [key, value] : pairs) line += fmt::format(" {}={}", key, value);
  Log::Error("{}", line);
}

void AttributionReporter::Report_Tutorial_Completed(int step, Text stepName, int day, DayPart hour, Text playTime) {
  SendAttributionEvent("tutorial_completed", {{"step", Decimal(step)},
                                              {"step_name", stepName},
                                              {"day", Decimal(day)},
                                              {"hour", Decimal(hour)},
                                              {"play_time", playTime}});
}

void AttributionReporter::Report_Day_Completed(const DayPartReport& report) {
  // Counts are formatted here, while play time, cash and currency arrive as finished text and pass
  // through unchanged.
  SendAttributionEvent("day_completed", {{"day", Decimal(report.day)},
                                         {"hour", Decimal(report.hour)},
                                         {"play_time", report.playTime},
                                         {"items_collected", Decimal(report.itemsCollected)},
                                         {"items_sold", Decimal(report.itemsSold)},
                                         {"caught_count", Decimal(report.caughtCount)},
                                         {"cash_earned", report.cashEarned},
                                         {"cash_spent", report.cashSpent},
                                         {"currency_earned", report.currencyEarned},
                                         {"currency_spent", report.currencySpent},
                                         {"interstitial_count", Decimal(report.interstitialCount)},
                                         {"rewarded_count", Decimal(report.rewardedCount)}});
}

void AttributionReporter::Report_Ad_Impression(const AdImpressionReport& report) {
  SendAttributionEvent("ad_impression", {{"level", Decimal(report.level)},
                                         {"hour", Decimal(report.hour)},
                                         {"ad_platform", report.platform},
                                         {"ad_source", report.source},
                                         {"ad_unit_name", report.unitName},
                                         {"ad_format", report.format},
                                         {"ad_placement", report.placement},
                                         {"ad_revenue", report.revenue},
                                         {"currency", report.currency}});
}

void AttributionReporter::Report_Asset_Balance(int day, DayPart hour, Text cash, Text currency) {
  SendAttributionEvent(
      "asset_balance",
      {{"day", Decimal(day)}, {"hour", Decimal(hour)}, {"cash_balance", cash}, {"currency_balance", currency}});
}

void AttributionReporter::Report_Earn_Asset(int day, DayPart hour, int amount, Text type, Text asset, Text source) {
  SendAttributionEvent("earn_asset", {{"day", Decimal(day)},
                                      {"hour", Decimal(hour)},
                                      {"amount", Decimal(amount)},
                                      {"type", type},
                                      {"asset", asset},
                                      {"source", source}});
}

void AttributionReporter::Report_Spend_Asset(int day, DayPart hour, int amount, Text asset, Text sink) {
  // The sink travels under the key "source", the same key as in earn_asset, so the event's name
  // tells which way the asset moved. Unlike earn_asset, it carries no type.
  SendAttributionEvent("spend_asset", {{"day", Decimal(day)},
                                       {"hour", Decimal(hour)},
                                       {"amount", Decimal(amount)},
                                       {"asset", asset},
                                       {"source", sink}});
}

void AttributionReporter::TrackRevenue(const AttributionRevenue& record) const {
  Provider().TrackAdRevenue(record);
  if (isDebug) Log::Error("Ad revenue {} {} {}", record.revenue, record.currency, record.network);
}

void AttributionReporter::SendMediationRevEvent(double revenue, Text networkName, Text format,
                                                Text adUnitIdentifier) const {
  // The caller passes no currency: the amount must already be in US dollars. Format and unit are
  // joined into one field, so "rewarded" and "42" give "rewarded_42".
  TrackRevenue({Setting("mediationSource"), revenue, "USD", networkName, format + "_" + adUnitIdentifier});
}

void AttributionReporter::SendSecondNetworkRevEvent(const PaidValue& value) const {
  // Micro-units are millionths of the currency: 12500 becomes 0.0125. The division is in single
  // precision, good for about seven digits. No network or unit is given for this source.
  TrackRevenue({Setting("secondNetworkSource"), static_cast<float>(value.microUnits) / 1e6f, value.currency});
}

void AttributionReporter::SendBillboardRevEvent(double revenue, Text currency, Text format, Text placementId) const {
  // The same name serves as source and as network, and the unit is joined as in
  // SendMediationRevEvent.
  TrackRevenue({"Hoardy_SDK", revenue, currency, "Hoardy_SDK", format + "_" + placementId});
}

void AttributionReporter::UpdateSharingOption(Text consentRegion, char adPersonalization, char adUserData) {
  // Only the character '1' counts as consent; '0', a blank or anything else becomes 0. The members
  // are set first because the values sent below are read from them.
  AdsPersonalized = adPersonalization == '1' ? 1 : 0;
  AdUserData = adUserData == '1' ? 1 : 0;
  Provider().TrackPartnerSharing(Setting("consentPartner"), {{"eea", consentRegion},
                                                             {"ad_personalization", Decimal(AdsPersonalized)},
                                                             {"ad_user_data", Decimal(AdUserData)}});
}

void AttributionReporter::UpdateAttributes() {
  // The answer may arrive after this component is gone, so the callback holds a Ref and checks it
  // instead of capturing a bare this.
  Provider().GetAttribution([self = Ref<AttributionReporter>(*this)](const Attribution& attribution) {
    if (self) self->Success(attribution);
  });
}

void AttributionReporter::Success(const Attribution& attribution) const {
  if (isDebug) {
    Log::Error("Network {}", attribution.network);
    Log::Error("Campaign {}", attribution.campaign);
    Log::Error("AdGroup{}", attribution.adGroup);
  }
  // Raised whether or not debugging is on. CustomEventReporter subscribes to this event and passes
  // the attribution on as its own report.
  OnAttributionSuccess.Raise(attribution);
}

}  // namespace quillory
