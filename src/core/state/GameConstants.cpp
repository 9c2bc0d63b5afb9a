/*
 * Defines the flags that the game's parts share while the app runs, and wraps a few saved
 * preferences as yes-or-no questions. The flags start at the values given here, and ResetAll puts
 * back those that belong to a single visit to the gameplay scene. Dirt, food, tool and boss states
 * live in the preferences instead, so ResetAll does not touch them. TogglePrefs joins the two
 * kinds: it flips the saved tool state and, during a guard's round, starts an arrest.
 */
#include "core/state/GameConstants.h"

#include "core/prefs/PrefsManager.h"
#include "core/registry/ReferenceManager.h"
#include "prison/guard/GuardManager.h"

namespace quillory {
namespace {

constexpr float kSmallestPile = 0.2f;  ///< What one swing leaves.

}  // namespace

AppWide<bool> GameConstants::isTutorial{false};
AppWide<bool> GameConstants::tutAdLimit{false};
AppWide<bool> GameConstants::tutCloseOpenBtnLimit{false};
AppWide<bool> GameConstants::tutCOProductHandActive{false};
AppWide<bool> GameConstants::isObjectiveActive{false};
AppWide<bool> GameConstants::permissionScheduled{false};
AppWide<bool> GameConstants::isDayActive{false};
AppWide<bool> GameConstants::isDayEnded{false};
AppWide<bool> GameConstants::isGuardOnRound{false};
AppWide<CaughtReason> GameConstants::caughtReason{CaughtReason::None};
AppWide<bool> GameConstants::isPlayerOutOfCell{false};
AppWide<bool> GameConstants::isInSafeZone{false};
AppWide<bool> GameConstants::isCarpetOpen{false};
AppWide<int> GameConstants::itemsSaleValue{0};
AppWide<int> GameConstants::initialItemsSaleValue{0};
AppWide<bool> GameConstants::negotiationInProgress{false};
AppWide<bool> GameConstants::isTableEmpty{false};
AppWide<int> GameConstants::currentPayCost{0};
AppWide<bool> GameConstants::isPlayingMiniGame{false};
AppWide<int> GameConstants::betAmount{0};
AppWide<Difficulty> GameConstants::currentDifficulty{Difficulty::Easy};
AppWide<MinigameType> GameConstants::currentMinigame{MinigameType::HiLowCard};
AppWide<bool> GameConstants::isBasketBallInHand{false};
AppWide<DigTools> GameConstants::mainDigTool;
AppWide<int> GameConstants::bossItemTotalPrice{0};
AppWide<int> GameConstants::currentMaxItemDig{0};
AppWide<int> GameConstants::currentBossItemDig{0};

// Clears the tutorial, day, guard, sale and payment state. The objective, notification, mini-game,
// dig tool and boss item values keep what they had.
void GameConstants::ResetAll() {
  isTutorial = false;
  // Until the tutorial is completed, a limit that is already set outlives the rebuilding of the
  // scene.
  if (PrefsManager::tutorialCompleted == 1) tutAdLimit = false;
  tutCloseOpenBtnLimit = false;
  tutCOProductHandActive = false;

  isDayActive = false;
  isDayEnded = false;
  isGuardOnRound = false;
  caughtReason = CaughtReason::None;
  isPlayerOutOfCell = false;
  isInSafeZone = false;
  isCarpetOpen = false;

  itemsSaleValue = 0;
  initialItemsSaleValue = 0;
  negotiationInProgress = false;
  // A fresh scene begins with an empty table, unlike the value at app start.
  isTableEmpty = true;
  currentPayCost = 0;
}

// The limit itself counts: with empty hands a pile of 0.2 is dirt and one of 0.1 is not. Dirt in
// the hand counts whatever the size of the pile.
bool GameConstants::isDirtPresent() { return PrefsManager::currentDirtSize >= kSmallestPile || isDirtInHand(); }
bool GameConstants::isDirtInHand() { return PrefsManager::isDirtInHand == 1; }
// Pass 1 for yes and 0 for no; the matching question accepts only 1 as yes.
void GameConstants::SetDirtInHand(int state) { PrefsManager::isDirtInHand = state; }

bool GameConstants::isFoodAvailable() { return PrefsManager::isFoodAvailable == 1; }
void GameConstants::SetFoodAvailable(int state) { PrefsManager::isFoodAvailable = state; }

bool GameConstants::IsToolInHand() { return PrefsManager::isToolInHand == 1; }
void GameConstants::SetToolInHand(int state) { PrefsManager::isToolInHand = state; }

void GameConstants::TogglePrefs() {
  SetToolInHand(PrefsManager::isToolInHand == 0 ? 1 : 0);
  // Asks for the state just written, so putting the tool away never leads to an arrest.
  if (!IsToolInHand() || !isGuardOnRound) return;
  // The round ends and the reason is set before ArrestPlayer is called, so both are already in
  // place when it runs.
  isGuardOnRound = false;
  caughtReason = CaughtReason::ToolInHand;
  // Outside the gameplay scene nobody makes the arrest.
  const Ref<ReferenceManager> registry = ReferenceManager::Instance.Get();
  if (registry && registry->GuardManager) registry->GuardManager->ArrestPlayer();
}

bool GameConstants::HaveBossItem() { return PrefsManager::haveBossItem == 1; }
void GameConstants::SetBossItem(int state) { PrefsManager::haveBossItem = state; }

bool GameConstants::IsBossRequestAccepted() { return PrefsManager::bossRequestAccepted == 1; }
void GameConstants::SetBossRequestStatus(int state) { PrefsManager::bossRequestAccepted = state; }

}  // namespace quillory
