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
  static inline AppWide<bool> isTutorial{false};  ///< A tutorial step runs, and direct taps on things are refused.
  static inline AppWide<bool> tutAdLimit{false};  ///< Unasked ads are held back.
  static inline AppWide<bool> tutCloseOpenBtnLimit{false};
  static inline AppWide<bool> tutCOProductHandActive{false};
  static inline AppWide<bool> isObjectiveActive{false};
  static inline AppWide<bool> permissionScheduled{false};  ///< The request to send notifications is put off.

  static inline AppWide<bool> isDayActive{false};  ///< Between morning and sleep time.
  static inline AppWide<bool> isDayEnded{false};   ///< Between sleep time and midnight.
  static inline AppWide<bool> isGuardOnRound{false};
  static inline AppWide<CaughtReason> caughtReason{CaughtReason::None};
  static inline AppWide<bool> isPlayerOutOfCell{false};
  static inline AppWide<bool> isInSafeZone{false};
  static inline AppWide<bool> isCarpetOpen{false};

  static inline AppWide<int> itemsSaleValue{0};         ///< Tissues for the sale in progress.
  static inline AppWide<int> initialItemsSaleValue{0};  ///< What it pays when it is closed without the player.
  static inline AppWide<bool> negotiationInProgress{false};
  static inline AppWide<bool> isTableEmpty{false};
  static inline AppWide<int> currentPayCost{0};  ///< Tissues for the upgrade being paid.

  static inline AppWide<bool> isPlayingMiniGame{false};  ///< The clock and the countdowns stand still.
  static inline AppWide<int> betAmount{0};
  static inline AppWide<Difficulty> currentDifficulty{Difficulty::Easy};
  static inline AppWide<MinigameType> currentMinigame{MinigameType::HiLowCard};
  static inline AppWide<bool> isBasketBallInHand{false};

  static inline AppWide<DigTools> mainDigTool;  ///< A copy of the tier in use.

  static inline AppWide<int> bossItemTotalPrice{0};
  static inline AppWide<int> currentMaxItemDig{0};   ///< Drops that it takes until the boss's item turns up.
  static inline AppWide<int> currentBossItemDig{0};  ///< Drops so far.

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
