/*
 * Takes a handful from the pile when the player is outside the tunnel with empty hands; the
 * TakeDirt event makes DirtManager shrink the pile and fill the hand.
 */
#include "prison/dirt/DirtInteractable.h"

#include "core/interaction/InteractionManager.h"
#include "core/registry/EventManager.h"
#include "core/registry/ReferenceManager.h"
#include "core/sound/SoundManager.h"
#include "core/state/GameConstants.h"

namespace quillory {

bool DirtInteractable::IsAvailable() const { return !Registry().InteractionManager->IsPlayerInTunnel(); }

void DirtInteractable::OnInteracted() {
  EventManager::CheckProgression(Objectives::Dirt);
  if (GameConstants::isDirtInHand()) return EventManager::ShowRegularHint(strHandsFull, false, true);
  // TakeDirt may hide the pile's object, so the raycast lets go of it first.
  Registry().InteractionManager->ResetRaycast();
  EventManager::TakeDirt();
  Registry().SoundManager->PlayDirtGrabSound();
}

}  // namespace quillory
