#pragma once

#include "core/prefs/PreferenceKeys.h"
#include "core/state/CaughtReason.h"
#include "core/state/Difficulty.h"
#include "core/state/MinigameType.h"
#include "engine/app/AppWide.h"
#include "prison/tools/DigTools.h"

namespace quillory {

/// The key names, and the flags that several parts of the game share for one run of the app. None of them is saved.
struct GameConstants : PreferenceKeys {
  static AppWide<bool> isTutorial;  ///< A tutorial step runs, and direct taps on things are refused.
  static AppWide<bool> tutAdLimit;  ///< Unasked ads are held back.
  static AppWide<bool> tutCloseOpenBtnLimit;
  static AppWide<bool> tutCOProductHandActive;
  static AppWide<bool> isObjectiveActive;
  static AppWide<bool> permissionScheduled;  ///< The request to send notifications is put off.

  static AppWide<bool> isDayActive;  ///< Between morning and sleep time.
  static AppWide<bool> isDayEnded;   ///< Between sleep time and midnight.
  static AppWide<bool> isGuardOnRound;
  static AppWide<CaughtReason> caughtReason;
  static AppWide<bool> isPlayerOutOfCell;
  static AppWide<bool> isInSafeZone;
  static AppWide<bool> isCarpetOpen;

  static AppWide<int> itemsSaleValue;         ///< Tissues for the sale in progress.
  static AppWide<int> initialItemsSaleValue;  ///< What it pays when it is closed without the player.
  static AppWide<bool> negotiationInProgress;
  static AppWide<bool> isTableEmpty;
  static AppWide<int> currentPayCost;  ///< Tissues for the upgrade being paid.

  static AppWide<bool> isPlayingMiniGame;  ///< The clock and the countdowns stand still.
  static AppWide<int> betAmount;
  static AppWide<Difficulty> currentDifficulty;
  static AppWide<MinigameType> currentMinigame;
  static AppWide<bool> isBasketBallInHand;

  static AppWide<DigTools> mainDigTool;  ///< A copy of the tier in use.

  static AppWide<int> bossItemTotalPrice;
  static AppWide<int> currentMaxItemDig;   ///< Drops that it takes until the boss's item turns up.
  static AppWide<int> currentBossItemDig;  ///< Drops so far.

  /// For a fresh gameplay scene.
  static void ResetAll();

  /// A pile on the floor or a handful carried.
  static bool isDirtPresent();
  static bool isDirtInHand();
  static void SetDirtInHand(int state);
  static bool isFoodAvailable();
  static void SetFoodAvailable(int state);
  static bool IsToolInHand();
  static void SetToolInHand(int state);
  /// Takes the tool out or puts it away. Taking it out during the guard's round is an arrest.
  static void TogglePrefs();
  static bool HaveBossItem();
  static void SetBossItem(int state);
  static bool IsBossRequestAccepted();
  static void SetBossRequestStatus(int state);
};

}  // namespace quillory
