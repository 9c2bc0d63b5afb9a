/*
 * Measures how far the pointer moved between press and release, and passes a short enough press to
 * the in-world ad service.
 */
#include "services/billboards/BillboardAdInteractable.h"

#include "core/interaction/InteractionManager.h"
#include "core/state/GameConstants.h"
#include "engine/input/Input.h"
#include "services/billboards/BillboardPlacement.h"
#include "services/providers/Providers.h"

namespace quillory {

void BillboardAdInteractable::OnPressStart() { mouseDownPosition = Input::PointerPosition(); }

void BillboardAdInteractable::OnPressEnd() {
  distance = Distance(mouseDownPosition, Input::PointerPosition());
  // The limit itself still counts as a tap: at 5, a move of exactly 5 goes through and 5.1 does
  // not.
  if (InteractionManager::isMouseOverUI() || distance > maxMovementForMouseInput || GameConstants::isTutorial) return;
  TriggerCustomInteraction();
}

void BillboardAdInteractable::TriggerCustomInteraction() {
  if (const auto& service = Providers::Current().inWorldAds) service->Interact(*Placement);
}

}  // namespace quillory
