/*
 * Empties a carried handful into the toilet; the ThrowDirt event starts both the drop in
 * DirtManager and the splash in ParticlesManager.
 */
#include "prison/dirt/ToiletInteractable.h"

#include "core/interaction/InteractionManager.h"
#include "core/registry/EventManager.h"
#include "core/registry/ReferenceManager.h"
#include "core/sound/SoundManager.h"
#include "core/state/GameConstants.h"
#include "prison/dirt/DirtManager.h"

namespace quillory {

bool ToiletInteractable::IsAvailable() const {
  // The hand still counts as full while the handful falls, so without the IsDropping check a
  // second tap would throw it again.
  return GameConstants::isDirtInHand() && !Registry().DirtManager->IsDropping() &&
         !Registry().InteractionManager->IsPlayerInTunnel();
}

void ToiletInteractable::OnInteracted() {
  EventManager::CheckProgression(Objectives::Toilet);
  Registry().InteractionManager->ResetRaycast();
  DoOnInteracted();
  EventManager::ThrowDirt();
  Registry().SoundManager->PlayDirtFlushSound();
}

void ToiletInteractable::OnLookAway() { EventManager::ItemInteraction(false, ""); }

}  // namespace quillory
