#pragma once

#include <string>

#include "core/registry/SceneSingleton.h"
#include "services/providers/CustomEventProvider.h"

namespace quillory {

struct Attribution;

/// Sends the custom events, each with the player's common parameters, counts app starts and reads the play clock.
/// Its operations are class-wide; the one that wakes first counts the start and outlives scene changes.
class CustomEventReporter : public PersistentSceneSingleton<CustomEventReporter> {
  using Text = const std::string&;

 public:
  // Each "ON" or "OFF" last sent.
  static inline AppWide<std::string> smallStoreStatus, newLicensesStatus, newEconomyStatus, billboardStatus;

  static void Report_DayStatus(int dayId, ProgressionStatus status);
  static void Report_CashierHireStatus(Text cashierId, Text status);
  static void Report_CurrencySource(Text sourceType, Text source, Text offerId, Text offerType);
  static void Report_CurrencySink(Text sink);
  static void Report_Unlock(Text itemName, Text itemType, Text itemLevel, Text cost, Text costType, Text status);
  static void Report_Level(ProgressionStatus status);
  static void Report_Tutorial(Text stepId, Text stepName, ProgressionStatus status);
  static void Report_AdImpressionStatus(Text placement, Text adType, Text revenue, Text network);
  static void Report_BillboardAdStatus(Text placement, Text adType, Text status);
  // A switch of 1 is "ON", anything else "OFF".
  static void Report_BillboardStatus(int dayId, int isOn);
  static void Report_SmallStoreStatus(int dayId, int isOn);
  static void Report_NewLicensesStatus(int dayId, int isOn);
  static void Report_NewEconomyStatus(int dayId, int isOn);
  static void Report_ThirdPartyAttribution(Text network, Text campaign, Text creative, Text adGroup);
  static void Report_ThirdPartyAttr(const Attribution& attribution);
  /// The ad revenue saved over all runs.
  static void Report_Revenue();
  static void Report_CustomEvent(Text name, Text text);
  static void Report_Progression(ProgressionStatus status, int level);
  static void AdRevEvent(Text adType, Text network, Text unit, Text placement, double revenue);
  static float TotalRevenue();

  /// Real seconds played since the play totals were last saved.
  static float GetSessionTime();
  /// Seconds played over all runs.
  static float CalculateUserPlayTime();
  /// Seconds played in the current part of the day.
  static float GetLevelPlayTime();
  static float GetLevelSessionTimeFromLastSave();
  static float GetDaySessionTimeFromLastSave();
  static void SaveUserPlayTime();

  static const char* StatusName(ProgressionStatus status);

 private:
  void OnBecameInstance() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPause(bool paused) override;
};

}  // namespace quillory
