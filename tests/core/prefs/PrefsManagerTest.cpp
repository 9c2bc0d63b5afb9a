/*
 * Checks the stored player values and the game-wide flags: what the first run writes, what later
 * runs keep, how values from an older build are updated, and the rules that apply when money, the
 * tool or the ad limit change. The fixture's scene adds the preferences objects, whose start
 * writes the first-run values. Files, stored values and the setup therefore have to be prepared
 * before the app is first used. Restart and Kill let a test look at the data across runs.
 */
#include "core/prefs/PrefsManager.h"
#include "core/state/GameConstants.h"
#include "engine/storage/Files.h"
#include "scenes/gameplay/wiring/Managers.h"
#include "support/AppTest.h"

namespace quillory {
namespace {

class PrefsManagerTest : public AppTest {
 protected:
  PrefsManagerTest() {
    setup.scenes = {{"Managers", [](SceneObject& root) { AddPreferences(root.AddChild("Managers")); }}};
  }

  Preferences& Store() { return TheApp().ThePreferences(); }
};

TEST_F(PrefsManagerTest, TheFirstRunStoresItsValuesAndLaterRunsKeepThePlayers) {
  const std::pair<const char*, int> ints[] = {{"currency", 15},
                                              {"currentDay", 1},
                                              {"backpackCapacity", 5},
                                              {"diggingPower", 30},
                                              {"guardReturnTime", 121},
                                              {"graphics", 2},
                                              {"music", 1},
                                              {"sfx", 1},
                                              {"haptics", 1},
                                              {"NoNetPanel", 1},
                                              {"isFoodAvailable", 1},
                                              {"Dynamite_Max_", 3},
                                              {"EnergyCan_Max_", 3},
                                              {"Glowstick_Current_", 0},
                                              {"isPrefsDataDeleted", 0},
                                              {"CurrentObjective", -1}};
  // The fallback of -1 stands for a missing key, so a value that was never stored shows up
  // wherever another number is expected. The key is printed because the loop hides which entry
  // failed.
  for (const auto& [key, value] : ints) EXPECT_EQ(Store().GetInt(key, -1), value) << key;
  const std::pair<const char*, float> floats[] = {
      {"playerCash", 0}, {"timeOfDay", 5}, {"currentEnergy", 50}, {"maxEnergy", 50}, {"cameraLookSensitivity", 180}};
  for (const auto& [key, value] : floats) EXPECT_EQ(Store().GetFloat(key, -1), value) << key;

  PrefsManager::isMusicOn = 0;
  PrefsManager::cameraLookSensitivity = 100;
  PrefsManager::SetMaxUseableAmount(UseablesType::Dynamite, 7);
  // The second start must not write the first-run values again: music stays 0 instead of 1, the
  // sensitivity 100 instead of 180, and the dynamite limit 7 instead of 3.
  Restart();
  EXPECT_EQ(PrefsManager::isMusicOn.Get(), 0);
  EXPECT_EQ(PrefsManager::cameraLookSensitivity.Get(), 100);
  EXPECT_EQ(PrefsManager::GetMaxUseableAmount(UseablesType::Dynamite), 7);
}

TEST_F(PrefsManagerTest, OnlyTheFirstRunWipesTheSaveFilesAndItSparesTheLicences) {
  std::vector<std::filesystem::path> files;
  // The licence file comes last, so that files.back() can name the one that survives.
  for (const char* name :
       {"ItemSaveData", "InventorySaveData", "TableItemsSaveData", "GuardData", "DecorSaveData", "StoreInteriorData",
        "FurnitureSaveData", "StorageFurnitureSaveData", "ProgressionObjectiveSaveData", "LicensesData_1"}) {
    files.push_back((setup.dataFolder / name).concat(".json"));
  }
  // Each call writes all ten files afresh, so the second result does not depend on what the first
  // run deleted. The survivors keep their order in the list.
  const auto leftAfterAStart = [&] {
    for (const auto& file : files) EXPECT_TRUE(Files::Replace(file, "{}"));
    Kill();
    auto left = files;
    // The copy is filtered, not the original, which is needed again for the next call and the
    // final comparison.
    std::erase_if(left, std::not_fn(Files::Exists));
    return left;
  };
  EXPECT_THAT(leftAfterAStart(), testing::ElementsAre(files.back()));
  // The second start is no longer a first run, so all ten files remain.
  EXPECT_EQ(leftAfterAStart(), files);
}

TEST_F(PrefsManagerTest, APlayerOfAnOlderBuildGetsTheNewSensitivityAndVersion) {
  // The values have to be in the store before the app starts, so that it meets them as left by an
  // earlier build.
  PreparePreferences([](Preferences& store) {
    store.SetFloat("playerCash", 12);
    store.SetFloat("cameraLookSensitivity", 9);
    store.SetString("currentBuildVersion", "0.1");
  });
  Frames();
  // Only the sensitivity and the version are replaced. The player's cash survives the update.
  EXPECT_EQ(PrefsManager::playerCash.Get(), 12);
  EXPECT_EQ(PrefsManager::cameraLookSensitivity.Get(), 180);
  EXPECT_EQ(PrefsManager::currentBuildVersion.Get(), Device::AppVersion());
}

TEST_F(PrefsManagerTest, MoneyStopsAtZeroAndOnlyWhatChangedHandsIsCounted) {
  // Without the scene no first-run values are written, so the currency starts at 0 and not at 15,
  // and the totals below count only these changes.
  setup.scenes = {};
  TheApp();
  PrefsManager::currency = 3;
  // The balance stops at 0, so 3 is counted as spent, not the 8 between 3 and -5.
  PrefsManager::currency = -5;
  PrefsManager::playerCash += 12.5f;
  // Assigning the amount already held changes nothing, so neither total moves and the cash earned
  // stays at 12.5.
  PrefsManager::playerCash = 12.5f;
  PrefsManager::playerCash -= 2;
  Kill();
  EXPECT_EQ(PrefsManager::currency.Get(), 0);
  EXPECT_EQ(PrefsManager::hourCurrencyEarned.Get(), 3);
  EXPECT_EQ(PrefsManager::hourCurrencySpent.Get(), 3);
  EXPECT_EQ(PrefsManager::playerCash.Get(), 10.5f);
  EXPECT_EQ(PrefsManager::hourCashEarned.Get(), 12.5f);
  EXPECT_EQ(PrefsManager::hourCashSpent.Get(), 2);
}

TEST_F(PrefsManagerTest, TheRefillTierWrapsAndOneSwingMakesAPile) {
  TheApp();
  PrefsManager::refillEnergyItem = 4;
  EXPECT_EQ(PrefsManager::refillEnergyItem.Get(), 4);
  // The highest tier is 4, and one more step leads back to 0.
  PrefsManager::refillEnergyItem += 1;
  EXPECT_EQ(PrefsManager::refillEnergyItem.Get(), 0);

  // The threshold of 0.2 is inclusive: 0.19 is not yet a pile, 0.2 is.
  PrefsManager::currentDirtSize = 0.19f;
  EXPECT_FALSE(GameConstants::isDirtPresent());
  PrefsManager::currentDirtSize = 0.2f;
  EXPECT_TRUE(GameConstants::isDirtPresent());
}

TEST_F(PrefsManagerTest, OnlyTakingTheToolOutDuringARoundGetsThePlayerCaught) {
  TheApp();
  // The first toggle takes the tool out before the round begins, so the toggle during the round
  // puts it away, which is harmless.
  GameConstants::TogglePrefs();
  GameConstants::isGuardOnRound = true;
  GameConstants::TogglePrefs();
  EXPECT_FALSE(GameConstants::IsToolInHand());
  EXPECT_EQ(GameConstants::caughtReason.Get(), CaughtReason::None);
  // Now the tool comes out during the round. The reason is recorded and the round flag is cleared.
  GameConstants::TogglePrefs();
  EXPECT_EQ(GameConstants::caughtReason.Get(), CaughtReason::ToolInHand);
  EXPECT_FALSE(GameConstants::isGuardOnRound.Get());
}

TEST_F(PrefsManagerTest, ResettingTheFlagsLeavesAdsHeldBackUntilTheTutorialIsDone) {
  TheApp();
  GameConstants::tutAdLimit = true;
  // ResetAll passes over this flag as long as tutorialCompleted has not been set, so the same call
  // gives a different result further down.
  GameConstants::ResetAll();
  EXPECT_TRUE(GameConstants::tutAdLimit.Get());
  PrefsManager::tutorialCompleted = 1;
  GameConstants::ResetAll();
  EXPECT_FALSE(GameConstants::tutAdLimit.Get());
}

}  // namespace
}  // namespace quillory
