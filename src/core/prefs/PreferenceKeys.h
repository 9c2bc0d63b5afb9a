/*
 * Gives the stored names of the saved values as compile-time constants. PrefsManager pairs these
 * keys with a type, a default and a flush mode in its static Pref objects, and game code reads and
 * writes through those. Two entries that shared a string would share one stored value, so a new
 * key needs a string that no other entry uses. Names built at run time for consumables, skins and
 * tutorials go into the same store without being listed here, so a new string must not match one
 * of them either.
 */
#pragma once

#include <string_view>

namespace quillory {

/// The names under which the preference store keeps the game's values. Saved games rely on them: never change one.
struct PreferenceKeys {
  using Key = std::string_view;

  // The constants need no run-time initialisation and view string literals, which live as long as
  // the program. The static Pref objects in PrefsManager can therefore be built from them during
  // start-up, in whatever order that happens.
  static constexpr Key strPlayerCash = "playerCash";
  static constexpr Key strCurrency = "currency";
  static constexpr Key strPrisonRespect = "prisonRespect";
  // Only the string on the right reaches the store. The identifier can be renamed freely, but a
  // changed string would make an existing save look as if the value had never been written.
  static constexpr Key isTutorialCompletedPref = "tutorialCompleted";
  static constexpr Key tutorialStepCounterPref = "tutorialStepCounter";
  // The capital first letter, here and in ObjectiveItem, TablePos and CarpetState, is part of the
  // stored name and must not be evened out to match the others.
  static constexpr Key strCurrentObjective = "CurrentObjective";
  static constexpr Key strObjectiveItem = "ObjectiveItem";
  static constexpr Key strIsFirstTime = "isFirstTime";
  static constexpr Key strIsFirstTimeCutscene = "isFirstTimeCutscene";
  static constexpr Key strCurrentDay = "currentDay";
  static constexpr Key strTimeOfDay = "timeOfDay";
  static constexpr Key guardReturnTimePrefStr = "guardReturnTime";
  static constexpr Key isPlayerArrestedPref = "isArrested";
  static constexpr Key strIsDoorOpen = "isDoorOpen";
  static constexpr Key strLastItemsSellValue = "lastItemsSellValue";
  static constexpr Key strOwedSaleValue = "owedSaleValue";
  static constexpr Key strTablePos = "TablePos";
  // PrefsManager exposes this value as tableKey.
  static constexpr Key strTableIndex = "tableIndex";
  static constexpr Key strIsLunchActive = "isLunchActive";
  static constexpr Key strLunchCardsShown = "lunchCardsShown";
  static constexpr Key strMeetTheBossShown = "meetTheBossShown";
  static constexpr Key strLunchDirLineShown = "lunchDirLineShown";
  static constexpr Key strChefLunch = "chefLunch";
  static constexpr Key strIsFoodAvailable = "isFoodAvailable";
  static constexpr Key strLetterInst = "letterInst";
  static constexpr Key strCurrentExpansion = "currentExpansion";
  static constexpr Key strBackpackCapacity = "backpackCapacity";
  static constexpr Key strBackPackUpgrade = "backPackUpgrade";
  static constexpr Key strBagFill = "bagFill";
  // The identifier speaks of an amount, but the stored name and the Pref that uses it are both
  // inventoryKey.
  static constexpr Key strInventoryAmount = "inventoryKey";
  static constexpr Key strItemAmount = "itemAmount";
  // Read and written through PrefsManager::targetHeight, so a search for the stored name alone
  // won't find its users.
  static constexpr Key strCurrentHeight = "currentHeight";
  static constexpr Key strCurrentTool = "currentTool";
  static constexpr Key strDiggingPower = "diggingPower";
  static constexpr Key strIsToolInHand = "isToolInHand";
  static constexpr Key strIsDirtInHand = "isDirtInHand";
  static constexpr Key strCurrentDirtSize = "currentDirtSize";
  static constexpr Key strMaxDirtSize = "maxDirtSize";
  static constexpr Key strCarpetState = "CarpetState";
  static constexpr Key strTreasureState = "treasureState";
  static constexpr Key strCurrentEnergy = "currentEnergy";
  static constexpr Key strMaxEnergy = "maxEnergy";
  static constexpr Key strCurrentEnergyUpgrade = "currentEnergyUpgrade";
  static constexpr Key strAdditionalEnergy = "additionalEnergy";
  static constexpr Key strRefillEnergyItem = "refillEnergyItem";
  static constexpr Key strAgility = "agility";
  static constexpr Key strCurrentBossItem = "currentBossItem";
  static constexpr Key strBossItemAccepted = "reqBossItemAccepted";
  static constexpr Key strHaveBossItem = "haveBossItem";
  static constexpr Key strMusic = "music";
  static constexpr Key strSfx = "sfx";
  static constexpr Key strHaptics = "haptics";
  static constexpr Key strGraphics = "graphics";
  static constexpr Key strCameraLookSensitivity = "cameraLookSensitivity";
  // A marker for the one-time change of the look sensitivity. MakePrefs sets it on its first run,
  // and from then on its mere existence stops the change from being applied again.
  static constexpr Key strCamSensitivityUpdated = "camSensitivityUpdated";
  static constexpr Key strPlayerLanguage = "playerLanguage";
  // A value of 1 means that the cleanup of other saves is still due at the next wake, and 0 that
  // it has been dealt with.
  static constexpr Key strIsPrefsDataDeleted = "isPrefsDataDeleted";
  static constexpr Key strCurrentBuildVersion = "currentBuildVersion";
  static constexpr Key strHasUserConsent = "hasUserConsent";
  // Exposed as lastNetPanelFetchedValue, which reads as 1 while the key is absent.
  static constexpr Key netPanelPrefStr = "NoNetPanel";
  static constexpr Key strAdShowTimerThreshold = "adShowTimerThreshold";
  static constexpr Key strAdShowTimerAfterRewThreshold = "adShowTimerAfterRewThreshold";
  static constexpr Key strShopLvlAdTimerThreshold = "shopLvlAdTimerThreshold";
  static constexpr Key strIs3DCashOn = "is3DCashOn";
  static constexpr Key strIs3DCurrencyOn = "is3DCurrencyOn";
  static constexpr Key strIs3DToolOn = "is3DToolOn";
  static constexpr Key strIsHoardyActive = "isHoardyActive";
  static constexpr Key strNotifyPerReqNewUser = "notifyPerReqNewUser";
  static constexpr Key strSessionCount = "sessionCount";
  static constexpr Key strUserPlayTime = "userPlayTime";
  static constexpr Key strAdRevenue = "adRevenue";
  static constexpr Key strHourPlayTime = "hourPlayTime";
  static constexpr Key strHourItemsCollected = "hourItemsCollected";
  static constexpr Key strHourItemsSold = "hourItemsSold";
  static constexpr Key strHourCaughtCount = "hourCaughtCount";
  static constexpr Key strHourCashEarned = "hourCashEarned";
  static constexpr Key strHourCashSpent = "hourCashSpent";
  static constexpr Key strHourCurrencyEarned = "hourCurrencyEarned";
  static constexpr Key strHourCurrencySpent = "hourCurrencySpent";
  static constexpr Key strHourInterCount = "hourInterCount";
  static constexpr Key strHourRewardedCount = "hourRewardedCount";
  // This key and the next have no Pref object in PrefsManager. GetTutorial and SetTutorial there
  // take such a key as an argument and read 0 for one that was never written.
  static constexpr Key strBossTut = "bossTut";
  static constexpr Key strBossItemTut = "bossItemTut";
};

}  // namespace quillory
