/*
 * Handles a press on a game's button: makes that game the current one, then opens its stake under
 * its name.
 */
#include "minigames/MinigamesInfo.h"

#include "core/state/GameConstants.h"
#include "minigames/MiniGameUIManager.h"
#include "minigames/MinigamesManager.h"

namespace quillory {

void MinigamesInfo::ShowBetting() const {
  GameConstants::currentMinigame = minigameType;
  MinigamesManager::Instance->AssignMinigame(type);
  MiniGameUIManager::Instance->StartGame(minigameDisplayName);
}

}  // namespace quillory
