/*
 * Lets the player tap the plate, which gives the cup while `isFirstTime` is 0 or less and a meal
 * after that. The same test picks the hint, the availability and the action.
 */
#include "prison/meals/DishInteractable.h"

#include "core/interaction/InteractionManager.h"
#include "core/prefs/PrefsManager.h"
#include "core/registry/EventManager.h"
#include "core/registry/ReferenceManager.h"
#include "core/sound/SoundManager.h"
#include "core/state/GameConstants.h"

namespace quillory {

namespace {

constexpr int kMealEnergy = 25;

bool IsCupWaiting() { return PrefsManager::isFirstTime <= 0; }

void TakeCup() {
  EventManager::ToggleHideTool();
  // From here on the plate counts as a meal, for its hint as well as its availability.
  PrefsManager::isFirstTime = 1;
  EventManager::ShowRegularHint("Now Dig in the Designated Spot", false, true);
}

void Eat() {
  EventManager::GainEnergy(kMealEnergy);
  Registry().SoundManager->PlayEatVocalSound();
  EventManager::ShowRegularHint("Energy Restored", false, true);
}

}  // namespace

bool DishInteractable::IsAvailable() const { return IsCupWaiting() || GameConstants::isFoodAvailable(); }

std::string DishInteractable::Hint() const { return IsCupWaiting() ? strToolHint : strFoodHint; }

void DishInteractable::OnInteracted() {
  EventManager::CheckProgression(Objectives::Dish);
  Registry().InteractionManager->ResetRaycast();
  DoOnInteracted();
  EventManager::ToggleFoodOnPlate(false);
  IsCupWaiting() ? TakeCup() : Eat();
  // This comes last because `DishManager`, on hearing that the food is gone, sets this object by
  // `IsAvailable()`, which is still true then if the cup is waiting.
  object.SetActive(false);
}

}  // namespace quillory
