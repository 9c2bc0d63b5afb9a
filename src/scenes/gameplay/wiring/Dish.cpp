#include "scenes/gameplay/wiring/Dish.h"

#include "art/canteen/Breakfast.h"
#include "engine/physics/BoxCollider.h"
#include "prison/meals/DishInteractable.h"
#include "prison/meals/DishManager.h"
#include "scenes/gameplay/Layers.h"
#include "scenes/gameplay/rooms/Furnishing.h"
#include "scenes/gameplay/wiring/Interaction.h"

namespace quillory {

void BuildDish(SceneObject& root, SceneObject& plate) {
  auto& dish = root.AddChild("Meals").Add<DishManager>();
  dish.foodObj = Place(plate, "Food", Breakfast(), {kUp * 0.013f, -90});
  dish.foodObj->SetLayer(Layers::kClutter);
  // The plate is too flat to aim at, and on the first morning it stands for the cup beside it too.
  plate.Add<BoxCollider>(Vec3(0.42f, 0.18f, 0.62f), Vec3(0, 0.09f, 0.11f));
  dish.dishInteractable = AddInteractionPoint<DishInteractable>(plate);
}

}  // namespace quillory
