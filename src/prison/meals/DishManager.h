#pragma once

#include "engine/scene/Component.h"

namespace quillory {

class DishInteractable;

/// Brings the plate in the cell back, filled, every morning. It stands on another object, since the plate is hidden.
class DishManager : public Component {
 public:
  Link<SceneObject> foodObj;
  Link<DishInteractable> dishInteractable;

  void ActivateFood(bool available);
  /// Shows what is stored.
  void CheckFood() const;

 private:
  void OnStart() override;
};

}  // namespace quillory
