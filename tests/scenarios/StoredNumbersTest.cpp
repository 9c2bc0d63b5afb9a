/*
 * Fills the store with whole numbers far out of range and plays the game on them, expecting no
 * fault. The list of keys decides what is covered, so a whole number that the game newly stores is
 * tested only once its key is added there.
 */
#include "core/prefs/PreferenceKeys.h"
#include "engine/storage/Preferences.h"
#include "support/GameTest.h"

namespace quillory {
namespace {

using StoredNumbersTest = GameTest;
using Keys = PreferenceKeys;

/// The whole numbers that the game keeps; many of them pick an entry from a table.
constexpr std::string_view kWholeNumbers[] = {
    Keys::strCurrency,
    Keys::strPrisonRespect,
    Keys::isTutorialCompletedPref,
    Keys::tutorialStepCounterPref,
    Keys::strCurrentObjective,
    Keys::strObjectiveItem,
    Keys::strIsFirstTime,
    Keys::strIsFirstTimeCutscene,
    Keys::strCurrentDay,
    Keys::guardReturnTimePrefStr,
    Keys::isPlayerArrestedPref,
    Keys::strIsDoorOpen,
    Keys::strLastItemsSellValue,
    Keys::strTablePos,
    Keys::strTableIndex,
    Keys::strIsLunchActive,
    Keys::strLunchCardsShown,
    Keys::strMeetTheBossShown,
    Keys::strLunchDirLineShown,
    Keys::strChefLunch,
    Keys::strIsFoodAvailable,
    Keys::strLetterInst,
    Keys::strCurrentExpansion,
    Keys::strBackpackCapacity,
    Keys::strBackPackUpgrade,
    Keys::strBagFill,
    Keys::strInventoryAmount,
    Keys::strItemAmount,
    Keys::strCurrentHeight,
    Keys::strCurrentTool,
    Keys::strDiggingPower,
    Keys::strIsToolInHand,
    Keys::strIsDirtInHand,
    Keys::strCarpetState,
    Keys::strTreasureState,
    Keys::strCurrentEnergyUpgrade,
    Keys::strAdditionalEnergy,
    Keys::strRefillEnergyItem,
    Keys::strAgility,
    Keys::strCurrentBossItem,
    Keys::strBossItemAccepted,
    Keys::strHaveBossItem,
    Keys::strMusic,
    Keys::strSfx,
    Keys::strHaptics,
    Keys::strGraphics,
    Keys::strPlayerLanguage,
    Keys::strBossTut,
    Keys::strBossItemTut,
};

TEST_F(StoredNumbersTest, AbsurdWholeNumbersInTheStoreArePlayedThroughWithoutAFault) {
  // A number used as a table index is thus tried far past the end and far before the start. With
  // the two tutorial states this makes four rounds, and the trace names the round that failed.
  for (const int absurd : {1'000'000, -1'000'000}) {
    for (const int isTutorialDone : {0, 1}) {
      SCOPED_TRACE(fmt::format("{}, tutorial done: {}", absurd, isTutorialDone));
      PreparePreferences([&](Preferences& saved) {
        for (const std::string_view key : kWholeNumbers) saved.SetInt(key, absurd);
        // These three flags are also in the list above, so they must be written after it. Left at
        // 1,000,000, they would not pick cleanly between a new player (0) and one who is past the
        // tutorial (1).
        for (const std::string_view done :
             {Keys::isTutorialCompletedPref, Keys::strIsFirstTime, Keys::strIsFirstTimeCutscene}) {
          saved.SetInt(done, isTutorialDone);
        }
      });
      // A new player first sees the intro and the tutorial's start panel, which leave him nothing to walk with.
      isTutorialDone ? WalkAhead(2) : Wait(6);
      // Checked within each round, so that a fault is reported under the values that caused it.
      EXPECT_THAT(TakeFaults(), testing::IsEmpty());
    }
  }
}

}  // namespace
}  // namespace quillory
