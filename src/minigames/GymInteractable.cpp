/*
 * Starts the gym game from a tap in the open lunch hall, without the choice and stake panels. Too
 * little energy only brings a hint; otherwise the energy is spent and the game begins.
 */
#include "minigames/GymInteractable.h"

#include "core/hints/HintCanvas.h"
#include "core/interaction/InteractionManager.h"
#include "core/panels/UICanvases.h"
#include "core/prefs/PrefsManager.h"
#include "core/registry/EventManager.h"
#include "core/registry/ReferenceManager.h"
#include "minigames/MinigamesManager.h"
#include "prison/boss/LunchHallOpen.h"

namespace quillory {
namespace {

constexpr int kGymGame = 3;  ///< Its index among the manager's games.

}  // namespace

bool GymInteractable::IsAvailable() const { return IsLunchHallOpen(); }

void GymInteractable::OnInteracted() {
  if (PrefsManager::currentEnergy < static_cast<float>(energyNeeded)) {
    return EventManager::ShowRegularHint(lowEnergyStr, false, true);
  }
  const ReferenceManager& registry = Registry();
  registry.UICanvases->hintCanvas->HideHint();
  EventManager::UseEnergy(energyNeeded);
  registry.InteractionManager->ResetRaycast();
  DoOnInteracted();
  // The game is assigned first, because the start event runs whichever game is assigned at that
  // moment.
  MinigamesManager::Instance->AssignMinigame(kGymGame);
  EventManager::DoOnMiniGameStart();
}

}  // namespace quillory
