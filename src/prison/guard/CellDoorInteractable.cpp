/*
 * Answers a tap on the door by clearing the current interaction and then, by day, calling the
 * guard. At night the player gets a hint instead, and the door stays interactable.
 */
#include "prison/guard/CellDoorInteractable.h"

#include "core/interaction/GameplayCanvas.h"
#include "core/interaction/InteractionManager.h"
#include "core/panels/UICanvases.h"
#include "core/registry/EventManager.h"
#include "core/registry/ReferenceManager.h"
#include "core/sound/SoundManager.h"
#include "core/state/GameConstants.h"
#include "prison/guard/GuardManager.h"

namespace quillory {

bool CellDoorInteractable::IsAvailable() const { return !Registry().InteractionManager->IsPlayerInTunnel(); }

void CellDoorInteractable::OnInteracted() {
  // Counts towards the objective at night as well, since it comes before the day check.
  EventManager::CheckProgression(Objectives::Gate);
  Registry().UICanvases->VibrateAndSoundBttn(false);
  Registry().InteractionManager->ResetRaycast();
  Registry().GameplayCanvas->ResetActionBttn();
  if (!GameConstants::isDayActive) return EventManager::ShowTopHint(hintCantCallInstStr, false, true);
  Registry().GuardManager->CallGuard();
  Registry().SoundManager->PlayCellDoorKnockSound();
  // A second tap must not call him again while he is on his way.
  SetInteractable(false);
}

}  // namespace quillory
