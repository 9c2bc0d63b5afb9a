#pragma once

#include <string>
#include <string_view>

#include "core/state/DayPart.h"
#include "engine/scene/Component.h"
#include "services/providers/AdRevenue.h"
#include "services/providers/AttributionProvider.h"

namespace quillory {

/// What happened in one part of a day. The texts are numbers as their sender formats them.
struct DayPartReport {
  int day = 0;
  DayPart hour = DayPart::Morning;
  std::string playTime;
  int itemsCollected = 0;
  int itemsSold = 0;
  int caughtCount = 0;
  std::string cashEarned;
  std::string cashSpent;
  std::string currencyEarned;
  std::string currencySpent;
  int interstitialCount = 0;
  int rewardedCount = 0;
};

struct AdImpressionReport {
  int level = 0;  ///< The day.
  DayPart hour = DayPart::Morning;
  std::string platform;
  std::string source;
  std::string unitName;
  std::string format;
  std::string placement;
  std::string revenue;
  std::string currency;
};

/// Speaks the attribution service's fixed vocabulary. It outlives scene changes, and its class-wide operations work
/// without it.
class AttributionReporter : public Component {
  using Text = const std::string&;

 public:
  /// The last to wake.
  static inline AppWide<Ref<AttributionReporter>> Instance;
  static inline AppWide<Event<const Attribution&>> OnAttributionSuccess;
  static inline AppWide<bool> isDebugEvents{false};

  bool isDebug = false;      ///< Logs each ad revenue and attribution answer.
  bool debugEvents = false;  ///< Logs each game event; read when it wakes.
  int AdsPersonalized = 0;   ///< 1 or 0, as the player last decided.
  int AdUserData = 0;

  static void Report_Tutorial_Completed(int step, Text stepName, int day, DayPart hour, Text playTime);
  static void Report_Day_Completed(const DayPartReport& report);
  static void Report_Ad_Impression(const AdImpressionReport& report);
  static void Report_Asset_Balance(int day, DayPart hour, Text cash, Text currency);
  static void Report_Earn_Asset(int day, DayPart hour, int amount, Text type, Text asset, Text source);
  static void Report_Spend_Asset(int day, DayPart hour, int amount, Text asset, Text sink);

  void SendMediationRevEvent(double revenue, Text networkName, Text format, Text adUnitIdentifier) const;
  /// In the currency that the value names.
  void SendSecondNetworkRevEvent(const PaidValue& value) const;
  void SendBillboardRevEvent(double revenue, Text currency, Text format, Text placementId) const;

  /// A flag is '1' where the player consented.
  void UpdateSharingOption(Text consentRegion, char adPersonalization, char adUserData);
  /// Asks for the attribution, which OnAttributionSuccess then brings.
  void UpdateAttributes();

 private:
  void OnWake() override;
  static void SendAttributionEvent(Text eventName, const ReportValues& pairs);
  void TrackRevenue(const AttributionRevenue& record) const;
  void Success(const Attribution& attribution) const;
};

}  // namespace quillory
