/*
 * Opens the choice of games when an inmate is tapped while the lunch hall is open.
 */
#include "minigames/MinigamesInteractable.h"

#include "core/hints/HintCanvas.h"
#include "core/interaction/InteractionManager.h"
#include "core/panels/UICanvases.h"
#include "core/registry/ReferenceManager.h"
#include "minigames/MiniGameUIManager.h"
#include "prison/boss/LunchHallOpen.h"

namespace quillory {

bool MinigamesInteractable::IsAvailable() const { return IsLunchHallOpen(); }

void MinigamesInteractable::OnInteracted() {
  const ReferenceManager& registry = Registry();
  // The ray stays off while the panels are up; closing them or leaving a game resets it.
  registry.InteractionManager->ResetAndOffRaycast();
  registry.UICanvases->hintCanvas->HideHint();
  DoOnInteracted();
  MiniGameUIManager::Instance->selectionPanel->SetActive(true);
}

}  // namespace quillory
