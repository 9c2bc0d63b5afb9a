/*
 * Shows and removes a point's outline and icon as it becomes and stops being the target, and
 * decides whether a press on the object itself was a tap. The press start stores the pointer
 * position, which the press end measures against before it calls OnTapped.
 */
#include "core/interaction/Interactable.h"

#include "core/interaction/InteractionManager.h"
#include "core/interaction/OutlineState.h"
#include "core/registry/ReferenceManager.h"
#include "core/state/GameConstants.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace quillory {

void Interactable::OnRaycastHit() {
  SetOutlined(true);
  if (actionSprite) Registry().InteractionManager->SetActionBtn_Icon(actionSprite);
}

void Interactable::OnRaycastExit() {
  SetOutlined(false);
  Registry().InteractionManager->ResetHintAndIcon();
}

void Interactable::DoOnInteracted() const {
  if (OnInteraction) OnInteraction();
}

bool Interactable::IsTarget() const { return Registry().InteractionManager->CurrentHitObject() == this; }

void Interactable::SetOutlined(bool state) const {
  if (outlineState) outlineState->MyOutlineState(state);
}

void Interactable::OnPressStart() { mouseDownPosition = Input::PointerPosition(); }

void Interactable::OnPressEnd() {
  if (IsTap()) OnTapped();
}

bool Interactable::IsTap() const {
  // With the default limit of 5, a finger that ends 3 across and 4 down still taps, as the
  // distance is exactly 5.
  return canInteract && IsTarget() && !GameConstants::isTutorial && !EventSystem::IsFrozen() &&
         Distance(Input::PointerPosition(), mouseDownPosition) <= maxMovementForMouseInput &&
         !InteractionManager::isMouseOverUI();
}

}  // namespace quillory
