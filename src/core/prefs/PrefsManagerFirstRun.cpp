/*
 * Prepares the saved state when the gameplay scene wakes. First values are written for absent
 * keys, and a store that had none gets the marker isPrefsDataDeleted set to 1 in the process.
 * OnWake then uses that marker to decide whether the other saves must be deleted, and a record of
 * damage to the store overrules the deletion. Later starts find the keys in place and change
 * nothing but a new build version.
 */
#include "core/prefs/PrefsManager.h"
#include "core/save/SaveData.h"
#include "core/state/GameConstants.h"
#include "engine/app/Log.h"
#include "engine/platform/Device.h"
#include "engine/storage/Preferences.h"
#include "engine/terrain/Terrain.h"
#include "prison/digging/RuntimeDig.h"

namespace quillory {
namespace {

// Differs from the 0 that timeOfDay reads as while absent, so it has to be written explicitly.
constexpr float kFirstMorning = 5;  ///< Hours.
constexpr int kHighestGraphics = 2;
constexpr int kFirstUseableCapacity = 3;

// The type is deduced from the Pref alone and the value converts to it, which lets a plain 1 or a
// version string be passed.
template <class T>
void Begin(const Pref<T>& pref, const std::type_identity_t<T>& firstValue) {
  // Existing values are never touched, which makes it harmless to run this on every wake.
  if (!pref.Exists()) pref = firstValue;
}

/// For the keys whose first value is what they read as while absent.
template <class... T>
void BeginAsTheyRead(const Pref<T>&... prefs) {
  (Begin(prefs, prefs.Get()), ...);
}

}  // namespace

// The order matters: MakePrefs must run first, since it sets the marker tested below when the key
// is absent.
void PrefsManager::OnWake() {
  GameConstants::ResetAll();
  MakePrefs();
  MakePrefsAM();
  Preferences& store = Preferences::Current();
  // Read before ForgetLoss clears it. The loss is forgotten ahead of the early return, so it can't
  // affect a later wake.
  const bool wasLost = store.WasLost();
  store.ForgetLoss();
  if (isPrefsDataDeleted != 1) return;
  // Cleared on both paths. After a loss this also keeps the next start from taking the player for
  // a new one and deleting the saves.
  isPrefsDataDeleted = 0;
  // A first start clears what an earlier install may have left; a store that was lost to damage is no first start, and
  // the items, the tunnel and the rest of the saves are kept.
  if (wasLost) {
    return Log::Error("the preferences were lost; the game starts from their defaults and keeps its other saves");
  }
  DeleteJsonData();
  DeleteJsonDataAM();
}

void PrefsManager::MakePrefs() const {
  // Older builds kept the sensitivity on another scale.
  const Pref<int> camSensitivityUpdated{Keys::strCamSensitivityUpdated, 0, Flush::Later};
  // Stored cash without the marker means an older save. This must stay above Begin(playerCash),
  // after which a new player would look the same.
  if (playerCash.Exists() && !camSensitivityUpdated.Exists()) cameraLookSensitivity = defaultLookSensitivity;
  camSensitivityUpdated = 1;

  Begin(playerCash, static_cast<float>(initialCash));
  Begin(currency, initialCurrency);
  // Absent only in a new or lost store, so players with this key never get the 1 again.
  Begin(isPrefsDataDeleted, 1);
  Begin(timeOfDay, kFirstMorning);
  Begin(isMusicOn, 1);
  Begin(isHapticsOn, 1);
  Begin(isSfxOn, 1);
  Begin(cameraLookSensitivity, defaultLookSensitivity);
  Begin(graphicsSettings, kHighestGraphics);
  Begin(currentBuildVersion, Device::AppVersion());

  // Each key gets its own default from the header: guardReturnTime, for example, is stored as 121.
  // After that, a changed default no longer reaches this player.
  BeginAsTheyRead(currentDay, currentExpansionNum, tutorialCompleted, tutorialStep, sessionCount, userPlayTime,
                  playerLanguageIndex, is3DCashON, is3DCurrencyON, is3DToolON, hasUserConsent, isHoardyActive);
  BeginAsTheyRead(hourPlayTime, hourItemsCollected, hourItemsSold, hourCaughtCount, hourCashEarned, hourCashSpent,
                  hourCurrencyEarned, hourCurrencySpent, hourInterCount, hourRewardedCount);
  BeginAsTheyRead(agility, letterInst, prisonRespect, isPlayerArrested, refillEnergyItem, lastItemsSellValue,
                  owedSaleValue, isDoorOpen, tablePos, lastNetPanelFetchedValue, guardReturnTime, isLunchActive,
                  isLunchCardsShown, isMeetTheBossCardsShown, isLunchDirLineShown);
}

void PrefsManager::MakePrefsAM() {
  BeginAsTheyRead(backpackCapacity, currentBackpackUpgrade, backpackItemsCount, currentEnergy, maxEnergy,
                  currentEnergyUpgrade, diggingPower, currentTool, isToolInHand, maxDirtSize, currentDirtSize,
                  isFirstTime, isFirstTimeCutscene, tutorialStep, objectiveItem, isCarpetOpen, tableKey, inventoryKey,
                  isFoodAvailable, isDirtInHand, isTreasureState, targetHeight, currentBossItem, bossRequestAccepted,
                  haveBossItem, chefLunch, additionalEnergy);
  // A new consumable has to be added to this list, or its maximum reads as 0. Those listed start
  // with room for 3 and none in hand.
  for (const UseablesType type : {UseablesType::Dynamite, UseablesType::Glowstick, UseablesType::EnergyCan}) {
    Begin(Pref<int>(MaxKey(type), 0, Flush::Later), kFirstUseableCapacity);
    Begin(Pref<int>(CurrentKey(type), 0, Flush::Later), 0);
  }
}

void PrefsManager::DeleteJsonData() const {
  saveData->DeleteFurnitureData();
  saveData->DeleteStorageFurnitureData();
  saveData->DeleteDecorData();
  saveData->DeleteGuardData();
  saveData->DeleteStoreInteriorData();
  saveData->DeleteProgressionObjectiveData();
}

void PrefsManager::DeleteJsonDataAM() const {
  saveData->DeleteItemData();
  saveData->DeleteInventoryItemData();
  saveData->DeleteTableItemData();
  // A scene without digging has no instance, and then only the item saves are deleted. Where there
  // is one, the saved tunnel must go before the reload, or the reload would bring it back.
  if (const Ref<RuntimeDig> dig = RuntimeDig::Instance()) {
    dig->DeletePersistedData();
    // The ground was read as the scene was built, and the next pause would store it again.
    dig->terrainRuntime->Reload();
  }
}

void PrefsManager::StoreCurrentBuildPref() {
  if (currentBuildVersion.Get() != Device::AppVersion()) currentBuildVersion = Device::AppVersion();
}

}  // namespace quillory
