/*
 * Serves lunch in two taps: the first starts a timed routine that holds out the tray, the second
 * eats it. `IsLunchInHand` tells the taps apart, and the stored `chefLunch` ends the offer once
 * the meal is eaten.
 */
#include "prison/meals/ChefInteractable.h"

#include "core/interaction/InteractionManager.h"
#include "core/prefs/PrefsManager.h"
#include "core/registry/EventManager.h"
#include "core/registry/ReferenceManager.h"
#include "engine/animation/Animator.h"
#include "prison/boss/LunchHallOpen.h"

namespace quillory {
namespace {

constexpr int kMealEnergy = 25;

}  // namespace

bool ChefInteractable::IsAvailable() const { return canInteract && PrefsManager::chefLunch != 1 && IsLunchHallOpen(); }

void ChefInteractable::OnInteracted() {
  Registry().InteractionManager->ResetRaycast();
  DoOnInteracted();
  if (IsLunchInHand) {
    Eat();
  } else {
    routine.Restart(*this, HandOut());
  }
}

void ChefInteractable::Eat() {
  anim->SetTrigger("Idle");
  IsLunchInHand = false;
  PrefsManager::chefLunch = 1;
  foodish->SetActive(false);
  EventManager::GainEnergy(kMealEnergy);
}

Routine ChefInteractable::HandOut() {
  foodish->SetActive(true);
  anim->SetTrigger("Give");
  // Taps are off during the wait, so a second one can neither restart the routine nor eat before
  // the tray is ready.
  SetInteractable(false);
  co_await RealSeconds(handOutSeconds);
  IsLunchInHand = true;
  SetInteractable(true);
  Registry().InteractionManager->ResetRaycastIfInteractableIs(*this);
}

void ChefInteractable::OnDisable() {
  // Stopping the routine midway skips its last steps, so the interaction it switched off is
  // restored here. `chefLunch` stays unset, so an uneaten tray can be asked for again.
  routine.Stop();
  IsLunchInHand = false;
  SetInteractable(true);
  if (foodish) foodish->SetActive(false);
}

}  // namespace quillory
