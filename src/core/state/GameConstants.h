#pragma once

#include "core/prefs/PreferenceKeys.h"
#include "core/state/CaughtReason.h"
#include "core/state/Difficulty.h"
#include "core/state/MinigameType.h"
#include "engine/app/AppWide.h"

namespace quillory {

/// The key names, and the flags that several parts of the game share for one run of the app. None of them is saved.
struct GameConstants : PreferenceKeys {
  static inline AppWide<bool> isTutorial;  ///< A tutorial step runs, and direct taps on things are refused.
  static inline AppWide<bool> tutAdLimit;  ///< Unasked ads are held back.
  static inline AppWide<bool> tutCloseOpenBtnLimit;
  static inline AppWide<bool> tutCOProductHandActive;
  static inline AppWide<bool> isObjectiveActive;
  static inline AppWide<bool> permissionScheduled;  ///< The request to send notifications is put off.

  static inline AppWide<bool> isDayActive;  ///< Between morning and sleep time.
  static inline AppWide<bool> isDayEnded;   ///< Between sleep time and midnight.
  static inline AppWide<bool> isGuardOnRound;
  static inline AppWide<CaughtReason> caughtReason;
  static inline AppWide<bool> isPlayerOutOfCell;
  static inline AppWide<bool> isInSafeZone;
  static inline AppWide<bool> isCarpetOpen;

  static inline AppWide<int> itemsSaleValue;         ///< Tissues for the sale in progress.
  static inline AppWide<int> initialItemsSaleValue;  ///< What it pays when it is closed without the player.
  static inline AppWide<bool> negotiationInProgress;
  static inline AppWide<bool> isTableEmpty;
  static inline AppWide<int> currentPayCost;  ///< Tissues for the upgrade being paid.

  static inline AppWide<bool> isPlayingMiniGame;  ///< The clock and the countdowns stand still.
  static inline AppWide<int> betAmount;
  static inline AppWide<Difficulty> currentDifficulty;
  static inline AppWide<MinigameType> currentMinigame;
  static inline AppWide<bool> isBasketBallInHand;

  static inline AppWide<int> bossItemTotalPrice;
  static inline AppWide<int> currentMaxItemDig;   ///< Drops that it takes until the boss's item turns up.
  static inline AppWide<int> currentBossItemDig;  ///< Drops so far.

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
