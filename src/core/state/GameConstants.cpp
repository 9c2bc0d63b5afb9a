#include "core/state/GameConstants.h"

#include "core/prefs/PrefsManager.h"

namespace quillory {
namespace {

constexpr float kSmallestPile = 0.2f;  ///< What one swing leaves.

}  // namespace

void GameConstants::ResetAll() {
  isTutorial = false;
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
  isTableEmpty = true;
  currentPayCost = 0;
}

bool GameConstants::isDirtPresent() { return PrefsManager::currentDirtSize >= kSmallestPile || isDirtInHand(); }
bool GameConstants::isDirtInHand() { return PrefsManager::isDirtInHand == 1; }
void GameConstants::SetDirtInHand(int state) { PrefsManager::isDirtInHand = state; }

bool GameConstants::isFoodAvailable() { return PrefsManager::isFoodAvailable == 1; }
void GameConstants::SetFoodAvailable(int state) { PrefsManager::isFoodAvailable = state; }

bool GameConstants::IsToolInHand() { return PrefsManager::isToolInHand == 1; }
void GameConstants::SetToolInHand(int state) { PrefsManager::isToolInHand = state; }

void GameConstants::TogglePrefs() {
  SetToolInHand(PrefsManager::isToolInHand == 0 ? 1 : 0);
  if (!IsToolInHand() || !isGuardOnRound) return;
  isGuardOnRound = false;
  caughtReason = CaughtReason::ToolInHand;
}

bool GameConstants::HaveBossItem() { return PrefsManager::haveBossItem == 1; }
void GameConstants::SetBossItem(int state) { PrefsManager::haveBossItem = state; }

bool GameConstants::IsBossRequestAccepted() { return PrefsManager::bossRequestAccepted == 1; }
void GameConstants::SetBossRequestStatus(int state) { PrefsManager::bossRequestAccepted = state; }

}  // namespace quillory
