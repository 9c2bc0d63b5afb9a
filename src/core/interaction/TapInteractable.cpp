/*
 * Arms the action button when the look arrives and resets it when the look leaves; the button's
 * action is OnTapped, which checks again before it acts.
 */
#include "core/interaction/TapInteractable.h"

#include "core/interaction/GameplayCanvas.h"
#include "core/registry/EventManager.h"
#include "core/registry/ReferenceManager.h"

namespace quillory {

void TapInteractable::OnRaycastHit() {
  // An unavailable point is still the manager's target, so staying on it does not ask again.
  if (!IsAvailable()) return;
  Interactable::OnRaycastHit();
  if (const std::string hint = Hint(); !hint.empty()) EventManager::ShowRegularHint(hint, false, hintHidesItself);
  const GameplayCanvas& hud = *Registry().GameplayCanvas;
  hud.ActivateActionBttn(true, false, false);
  hud.SetAction(*this, [this] { OnTapped(); });
  OnLookAt();
}

void TapInteractable::OnRaycastExit() {
  Interactable::OnRaycastExit();
  Registry().GameplayCanvas->ResetActionBttn();
  OnLookAway();
}

void TapInteractable::OnTapped() {
  if (canInteract && IsAvailable()) OnInteracted();
}

}  // namespace quillory
