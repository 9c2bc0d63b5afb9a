/*
 * Turns a tap into a request to take or hide the tool, and shows the sleep button for as long as
 * the player looks.
 */
#include "prison/tools/BedInteractable.h"

#include "core/panels/UICanvases.h"
#include "core/prefs/PrefsManager.h"
#include "core/registry/EventManager.h"
#include "core/registry/ReferenceManager.h"
#include "core/sound/SoundManager.h"
#include "core/state/GameConstants.h"

namespace quillory {

bool BedInteractable::IsAvailable() const { return PrefsManager::isFirstTime != 0; }

void BedInteractable::OnInteracted() {
  EventManager::CheckProgression(Objectives::Bed);
  DoOnInteracted();
  // Only a request: ToolsManager does the move, and refuses it while the hands are full.
  EventManager::ToggleHideTool();
  Registry().SoundManager->PlayItemGrabSound();
}

void BedInteractable::OnLookAt() {
  if (!GameConstants::isDayActive) Registry().UICanvases->sleepBtn->SetActive(true);
}

void BedInteractable::OnLookAway() {
  EventManager::ItemInteraction(false, "");
  // Hidden whatever the hour, so a button shown at night goes even if day broke meanwhile.
  Registry().UICanvases->sleepBtn->SetActive(false);
}

}  // namespace quillory
