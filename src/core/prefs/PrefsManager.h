/*
 * Declares the saved values as static Pref objects and the component that prepares them. Each Pref
 * joins a key to the value it reads as while that key is absent and to a flush mode; the cash,
 * currency and refill values also pass a hook that takes over their writes. When the component
 * wakes it gives many absent keys a first value, and on a first start it also clears old save
 * data. Code that runs before that wake still gets usable answers, but they are the defaults given
 * here, which for some values differ from the first-run ones.
 */
#pragma once

#include "core/prefs/Pref.h"
#include "core/prefs/PreferenceKeys.h"
#include "core/state/SkinType.h"
#include "core/state/UseablesType.h"
#include "engine/scene/Component.h"

namespace quillory {

// A declaration is enough for the Link below; code that calls into the save data has to include
// its header.
class SaveData;

/// All small saved state. The class-wide values work in any scene: `PrefsManager::playerCash -= price;`.
/// The component writes their first-run values when the gameplay scene wakes.
class PrefsManager : public Component {
  using Keys = PreferenceKeys;

  /// Money never goes below 0, shows on the HUD and counts towards the totals.
  static void WriteCash(float value);
  static void WriteCurrency(int value);
  /// The price tier after the fifth is the first.
  static void WriteRefillEnergyItem(int value);

 public:
  // Needed when a first start deletes the furniture, guard, item and other saves that are kept
  // apart from the preferences.
  Link<SaveData> saveData;
  // Used as the first value of cameraLookSensitivity, and once more to replace the setting of a
  // player whose save predates the change of scale.
  float defaultLookSensitivity = 0;
  // Given to a player only while no cash is stored. Changing it later has no effect on existing
  // saves.
  int initialCash = 0;
  int initialCurrency = 0;

  // Money.
  static inline const Pref<float> playerCash{Keys::strPlayerCash, 0, Flush::AtOnce, WriteCash};
  // Goes through WriteCurrency, so taking 5 from a balance of 3 leaves 0 and adds 3 to
  // hourCurrencySpent.
  static inline const Pref<int> currency{Keys::strCurrency, 0, Flush::AtOnce, WriteCurrency};
  static inline const Pref<int> prisonRespect{Keys::strPrisonRespect, 0, Flush::Later};

  // Tutorial and objectives.
  static inline const Pref<int> tutorialCompleted{Keys::isTutorialCompletedPref, 0, Flush::AtOnce};
  // MakePrefs and MakePrefsAM both list this value; the second pass finds the key present and
  // leaves it alone.
  static inline const Pref<int> tutorialStep{Keys::tutorialStepCounterPref, 0, Flush::AtOnce};
  static inline const Pref<int> currentObjective{Keys::strCurrentObjective, 0, Flush::AtOnce};
  static inline const Pref<int> objectiveItem{Keys::strObjectiveItem, 0, Flush::Later};
  static inline const Pref<int> isFirstTime{Keys::strIsFirstTime, 0, Flush::Later};
  static inline const Pref<int> isFirstTimeCutscene{Keys::strIsFirstTimeCutscene, 0, Flush::Later};

  // The day and the guard.
  static inline const Pref<int> currentDay{Keys::strCurrentDay, 1, Flush::AtOnce};
  // Reads as 0 only until the first run stores 5, the hour at which a new game begins.
  static inline const Pref<float> timeOfDay{Keys::strTimeOfDay, 0, Flush::AtOnce};
  static inline const Pref<int> guardReturnTime{Keys::guardReturnTimePrefStr, 121, Flush::AtOnce};
  static inline const Pref<int> isPlayerArrested{Keys::isPlayerArrestedPref, 0, Flush::AtOnce};
  static inline const Pref<int> isDoorOpen{Keys::strIsDoorOpen, 0, Flush::AtOnce};
  static inline const Pref<int> lastItemsSellValue{Keys::strLastItemsSellValue, 0, Flush::AtOnce};
  /// Tissues of a sale that the app ended before they were paid. Written with the payment, in one flush.
  static inline const Pref<int> owedSaleValue{Keys::strOwedSaleValue, 0, Flush::Later};
  static inline const Pref<int> tablePos{Keys::strTablePos, 0, Flush::AtOnce};
  // Kept under the name tableIndex.
  static inline const Pref<int> tableKey{Keys::strTableIndex, 0, Flush::AtOnce};

  // Lunch and the cell.
  static inline const Pref<int> isLunchActive{Keys::strIsLunchActive, 0, Flush::AtOnce};
  static inline const Pref<int> isLunchCardsShown{Keys::strLunchCardsShown, 0, Flush::AtOnce};
  static inline const Pref<int> isMeetTheBossCardsShown{Keys::strMeetTheBossShown, 0, Flush::AtOnce};
  static inline const Pref<int> isLunchDirLineShown{Keys::strLunchDirLineShown, 0, Flush::AtOnce};
  static inline const Pref<int> chefLunch{Keys::strChefLunch, 0, Flush::Later};
  // Unlike the other flags in this group it reads as 1 while absent, so food is available until
  // something says otherwise.
  static inline const Pref<int> isFoodAvailable{Keys::strIsFoodAvailable, 1, Flush::Later};
  static inline const Pref<int> letterInst{Keys::strLetterInst, 0, Flush::AtOnce};
  static inline const Pref<int> currentExpansionNum{Keys::strCurrentExpansion, 0, Flush::AtOnce};

  // Backpack, tool and tunnel.
  static inline const Pref<int> backpackCapacity{Keys::strBackpackCapacity, 5, Flush::AtOnce};
  static inline const Pref<int> currentBackpackUpgrade{Keys::strBackPackUpgrade, 0, Flush::AtOnce};
  // The stored name is bagFill. It has no hook, so nothing here holds the count within
  // backpackCapacity; code that adds items has to check that.
  static inline const Pref<int> backpackItemsCount{Keys::strBagFill, 0, Flush::AtOnce};
  static inline const Pref<int> inventoryKey{Keys::strInventoryAmount, 0, Flush::AtOnce};
  static inline const Pref<int> ItemAmount{Keys::strItemAmount, 0, Flush::Later};
  // Kept under the name currentHeight.
  static inline const Pref<int> targetHeight{Keys::strCurrentHeight, 0, Flush::Later};
  static inline const Pref<int> currentTool{Keys::strCurrentTool, 0, Flush::Later};
  // The default of 30 is also what a first run stores. Once stored it wins, so a new default here
  // reaches only players without the key.
  static inline const Pref<int> diggingPower{Keys::strDiggingPower, 30, Flush::Later};
  static inline const Pref<int> isToolInHand{Keys::strIsToolInHand, 0, Flush::Later};
  static inline const Pref<int> isDirtInHand{Keys::strIsDirtInHand, 0, Flush::Later};
  static inline const Pref<float> currentDirtSize{Keys::strCurrentDirtSize, 0, Flush::Later};
  static inline const Pref<float> maxDirtSize{Keys::strMaxDirtSize, 0, Flush::Later};
  static inline const Pref<int> isCarpetOpen{Keys::strCarpetState, 0, Flush::Later};
  static inline const Pref<int> isTreasureState{Keys::strTreasureState, 0, Flush::Later};

  // Energy and agility.
  static inline const Pref<float> currentEnergy{Keys::strCurrentEnergy, 50, Flush::Later};
  // The same default as currentEnergy, so a new player starts with full energy. The two are
  // independent values, and raising this one does not refill the other.
  static inline const Pref<float> maxEnergy{Keys::strMaxEnergy, 50, Flush::Later};
  static inline const Pref<int> currentEnergyUpgrade{Keys::strCurrentEnergyUpgrade, 0, Flush::Later};
  static inline const Pref<int> additionalEnergy{Keys::strAdditionalEnergy, 0, Flush::Later};
  // The hook wraps the tier, so callers can simply add 1: from 4 the next value is 0.
  static inline const Pref<int> refillEnergyItem{Keys::strRefillEnergyItem, 0, Flush::AtOnce, WriteRefillEnergyItem};
  static inline const Pref<int> agility{Keys::strAgility, 0, Flush::AtOnce};

  // The boss.
  static inline const Pref<int> currentBossItem{Keys::strCurrentBossItem, 0, Flush::Later};
  static inline const Pref<int> bossRequestAccepted{Keys::strBossItemAccepted, 0, Flush::Later};
  static inline const Pref<int> haveBossItem{Keys::strHaveBossItem, 0, Flush::Later};

  // Settings.
  static inline const Pref<int> isMusicOn{Keys::strMusic, 0, Flush::AtOnce};
  // Music, sound effects and haptics read as off while absent, but the first run stores 1 for all
  // three, so a new player starts with them on.
  static inline const Pref<int> isSfxOn{Keys::strSfx, 0, Flush::AtOnce};
  static inline const Pref<int> isHapticsOn{Keys::strHaptics, 0, Flush::AtOnce};
  // The first run stores 2, the highest level, in place of the 0 given here.
  static inline const Pref<int> graphicsSettings{Keys::strGraphics, 0, Flush::AtOnce};
  // The 0 is only a placeholder until the first run writes defaultLookSensitivity.
  static inline const Pref<float> cameraLookSensitivity{Keys::strCameraLookSensitivity, 0, Flush::AtOnce};
  static inline const Pref<int> playerLanguageIndex{Keys::strPlayerLanguage, 0, Flush::AtOnce};

  // The install and its services.
  static inline const Pref<int> isPrefsDataDeleted{Keys::strIsPrefsDataDeleted, 0, Flush::AtOnce};
  // Written on the first run, and again from OnStart when the running app reports another version.
  static inline const Pref<std::string> currentBuildVersion{Keys::strCurrentBuildVersion, {}, Flush::AtOnce};
  // Stays 0 for a new player until consent is stored.
  static inline const Pref<int> hasUserConsent{Keys::strHasUserConsent, 0, Flush::AtOnce};
  static inline const Pref<int> lastNetPanelFetchedValue{Keys::netPanelPrefStr, 1, Flush::AtOnce};
  // This and the next two thresholds are not written by the first run, so they follow the defaults
  // here until some code stores a value. A changed default therefore also reaches existing players
  // who have none stored.
  static inline const Pref<int> adShowTimerThreshold{Keys::strAdShowTimerThreshold, 120, Flush::AtOnce};
  static inline const Pref<int> adShowTimerAfterRewThreshold{Keys::strAdShowTimerAfterRewThreshold, 40, Flush::AtOnce};
  static inline const Pref<int> adShowTimerThresholdSL{Keys::strShopLvlAdTimerThreshold, 120, Flush::AtOnce};
  static inline const Pref<int> is3DCashON{Keys::strIs3DCashOn, 0, Flush::AtOnce};
  static inline const Pref<int> is3DCurrencyON{Keys::strIs3DCurrencyOn, 0, Flush::AtOnce};
  static inline const Pref<int> is3DToolON{Keys::strIs3DToolOn, 0, Flush::AtOnce};
  static inline const Pref<int> isHoardyActive{Keys::strIsHoardyActive, 0, Flush::AtOnce};
  static inline const Pref<int> notifyPerReqNewUser{Keys::strNotifyPerReqNewUser, 0, Flush::AtOnce};
  static inline const Pref<int> sessionCount{Keys::strSessionCount, 0, Flush::AtOnce};
  static inline const Pref<float> userPlayTime{Keys::strUserPlayTime, 0, Flush::AtOnce};
  // Not given a first value on waking; it reads as 0 until it is first written.
  static inline const Pref<float> adRevenue{Keys::strAdRevenue, 0, Flush::AtOnce};

  // Totals of the running part of the day, for the reports.
  static inline const Pref<float> hourPlayTime{Keys::strHourPlayTime, 0, Flush::AtOnce};
  static inline const Pref<int> hourItemsCollected{Keys::strHourItemsCollected, 0, Flush::AtOnce};
  static inline const Pref<int> hourItemsSold{Keys::strHourItemsSold, 0, Flush::AtOnce};
  static inline const Pref<int> hourCaughtCount{Keys::strHourCaughtCount, 0, Flush::AtOnce};
  // Raised by WriteBalance whenever playerCash grows, so code that pays the player must not add
  // the amount here as well.
  static inline const Pref<float> hourCashEarned{Keys::strHourCashEarned, 0, Flush::AtOnce};
  // Counts what really left the balance. A price of 50 paid from 20 adds 20, because the balance
  // stops at 0.
  static inline const Pref<float> hourCashSpent{Keys::strHourCashSpent, 0, Flush::AtOnce};
  static inline const Pref<int> hourCurrencyEarned{Keys::strHourCurrencyEarned, 0, Flush::AtOnce};
  static inline const Pref<int> hourCurrencySpent{Keys::strHourCurrencySpent, 0, Flush::AtOnce};
  static inline const Pref<int> hourInterCount{Keys::strHourInterCount, 0, Flush::AtOnce};
  static inline const Pref<int> hourRewardedCount{Keys::strHourRewardedCount, 0, Flush::AtOnce};

  // Energy has no hook that stops it at 0, so a value that was taken below 0 counts as tired too.
  static bool IsTired() { return currentEnergy <= 0; }
  static bool IsAlmostTired() { return currentEnergy == 10; }

  // The amounts are kept per type under keys built from the type's name, and read as 0 when never
  // written. Nothing here keeps the current amount at or below the maximum; that is up to the
  // caller.
  static int GetMaxUseableAmount(UseablesType type);
  static void SetMaxUseableAmount(UseablesType type, int value);
  static int GetCurrentUseableAmount(UseablesType type);
  static void SetCurrentUseableAmount(UseablesType type, int value);
  // The stored level for one skin type, or 0 if none was ever stored.
  static int GetSkinType(SkinType type);
  static void SetSkinType(SkinType type, int level);
  // The key is used exactly as given, so a misspelt one reads as 0 and a wrong one can overwrite
  // another saved value.
  static int GetTutorial(std::string_view key);
  static void SetTutorial(std::string_view key, int value);

 private:
  // Runs before OnStart, so the build version already has a first value when OnStart compares it.
  void OnWake() override;
  void OnStart() override { StoreCurrentBuildPref(); }

  static std::string MaxKey(UseablesType type);
  static std::string CurrentKey(UseablesType type);

  // Not static, because the starting money and the look sensitivity come from the component's own
  // fields.
  void MakePrefs() const;
  static void MakePrefsAM();
  // This and DeleteJsonDataAM remove saves that live outside the preferences. They can't be
  // undone, and OnWake calls them only on a first start.
  void DeleteJsonData() const;
  void DeleteJsonDataAM() const;
  // Writes only when the version has changed, which spares a flush on ordinary starts.
  static void StoreCurrentBuildPref();
};

}  // namespace quillory
