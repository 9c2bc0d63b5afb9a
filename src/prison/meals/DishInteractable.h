#pragma once

#include "core/interaction/TapInteractable.h"

namespace quillory {

/// The plate in the cell: a meal a day, except that its very first use hands the player his cup.
class DishInteractable : public TapInteractable {
 public:
  std::string strToolHint = "Grab The Cup and Start Digging";
  std::string strFoodHint = "Eat your Food and Restore Your Energy";

  DishInteractable() { hintHidesItself = true; }

  bool IsAvailable() const override;

 private:
  std::string Hint() const override;
  void OnInteracted() override;
};

}  // namespace quillory
