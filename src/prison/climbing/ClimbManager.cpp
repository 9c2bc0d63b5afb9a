/*
 * Each frame asks the player controller whether he is at a height to climb from, sets the climb
 * button and depth panel by the answer, and passes on whether the button is held. Agility is a
 * stored level: it picks an entry of the upgrade table, whose speeds are then copied to the player
 * controller.
 */
#include "prison/climbing/ClimbManager.h"

#include <cmath>

#include "core/interaction/ContinuousButtonHandler.h"
#include "core/panels/UICanvases.h"
#include "core/player/PlayerController.h"
#include "core/prefs/PrefsManager.h"
#include "core/registry/EventManager.h"
#include "core/registry/ReferenceManager.h"
#include "engine/ui/Button.h"

namespace quillory {

void ClimbManager::OnFrame() {
  const UICanvases& hud = *Registry().UICanvases;
  ContinuousButtonHandler& hold = *hud.climbContineousBtn;
  const bool isInTunnel = playerController->IsHeightSuitableToClimb();
  // At the top he hangs on the rope until he lets go or has stepped onto the floor.
  if (hold.isPointerDown && playerController->HasClimbedOut()) hold.ResetIt();

  hold.isOn = isInTunnel;
  hud.climbBtn->interactable = isInTunnel;
  // A held button stays visible outside the tunnel, though no longer interactable, until the hold
  // ends.
  hud.climbBtn->object.SetActive(isInTunnel || hold.isPointerDown);
  hud.digDepthPanel->SetActive(isInTunnel);
  playerController->SetClimb(hold.isPointerDown);
}

void ClimbManager::UpgradeAgility() {
  PrefsManager::agility += 1;
  EventManager::CheckProgression(Objectives::Agility, PrefsManager::agility.Get());
  ApplyCurrentAgility();
}

void ClimbManager::ApplyCurrentAgility() {
  currentAgilityUpgrade = EntryAt(allAgilityUpgrades, PrefsManager::agility);
  playerController->speed = currentAgilityUpgrade.playerSpeed;
  playerController->climbSpeed = currentAgilityUpgrade.climbSpeed;
}

void ClimbManager::ResetAgility() {
  PrefsManager::agility = 0;
  ApplyCurrentAgility();
}

int ClimbManager::GetCurrentAgilityStatValue() const {
  // Rounds up: a value of 12.1 is shown as 13.
  return static_cast<int>(std::ceil(currentAgilityUpgrade.statsValue));
}

}  // namespace quillory
