/*
 * Carries the chosen game from its start to its end. A caller assigns the game first; the start
 * event then switches off the player and the canvases and starts it, and the end event brings them
 * back, ends it and forgets it.
 */
#include "minigames/MinigamesManager.h"

#include "core/interaction/InteractionManager.h"
#include "core/panels/UICanvases.h"
#include "core/player/PlayerController.h"
#include "core/registry/EventManager.h"
#include "core/registry/ReferenceManager.h"
#include "core/state/GameConstants.h"
#include "minigames/IMinigameState.h"
#include "minigames/MiniGameUIManager.h"
#include "minigames/MiniGames.h"

namespace quillory {

void MinigamesManager::OnStart() {
  minigameUIManager = MiniGameUIManager::Instance.Get();
  EventManager::OnMiniGameStart.Subscribe(*this, &MinigamesManager::MiniGameStart);
  EventManager::OnMiniGameEnd.Subscribe(*this, &MinigamesManager::MiniGameEnd);
}

void MinigamesManager::AssignMinigame(int index) {
  miniGames = allMinigames.at(index);
  // Null for a game without `IMinigameState`, whose start and end calls are then skipped. A bad
  // index has already thrown from `at`.
  minigameState = dynamic_cast<IMinigameState*>(miniGames.Get());
}

void MinigamesManager::MiniGameStart() {
  const ReferenceManager& registry = Registry();
  registry.PlayerController->object.SetActive(false);
  registry.UICanvases->SetCanvases(false);
  if (minigameState) minigameState->GameStarted();
  if (miniGames && miniGames->objToEnable) miniGames->objToEnable->SetActive(true);
  GameConstants::isPlayingMiniGame = true;
}

void MinigamesManager::MiniGameEnd() {
  const ReferenceManager& registry = Registry();
  registry.PlayerController->object.SetActive(true);
  registry.UICanvases->SetCanvases(true);
  if (minigameState) minigameState->GameEnd();
  GameConstants::isPlayingMiniGame = false;
  registry.InteractionManager->ResetRaycast();
  if (minigameUIManager) {
    for (const Ref<SceneObject>& result :
         {minigameUIManager->winPanel, minigameUIManager->losePanel, minigameUIManager->drawPanel}) {
      result->SetActive(false);
    }
  }
  // Cleared together and last: `GameEnd` above still needs the pointer, which points into the
  // component that `miniGames` refers to.
  miniGames = {};
  minigameState = nullptr;
}

}  // namespace quillory
