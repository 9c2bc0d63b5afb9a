/*
 * Keeps the cell's plate in step with the stored food flag, at the start and whenever the food
 * event is raised.
 */
#include "prison/meals/DishManager.h"

#include "core/registry/EventManager.h"
#include "core/state/GameConstants.h"
#include "prison/meals/DishInteractable.h"

namespace quillory {

void DishManager::OnStart() {
  EventManager::OnToggleFoodOnPlate.Subscribe(*this, &DishManager::ActivateFood);
  CheckFood();
}

void DishManager::ActivateFood(bool available) {
  GameConstants::SetFoodAvailable(available ? 1 : 0);
  CheckFood();
}

void DishManager::CheckFood() const {
  foodObj->SetActive(GameConstants::isFoodAvailable());
  // The plate can show without food, since it is also available while the cup waits.
  dishInteractable->object.SetActive(dishInteractable->IsAvailable());
}

}  // namespace quillory
