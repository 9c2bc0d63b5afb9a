#pragma once

#include "core/interaction/TapInteractable.h"

namespace quillory {

/// A knock on the cell door calls the guard early, by day.
class CellDoorInteractable : public TapInteractable {
 public:
  std::string hintInstStr = "Interact to call the guard.";
  std::string hintCantCallInstStr = "You can not call guard at night.";

 private:
  /// Not from down in the tunnel.
  bool IsAvailable() const override;
  std::string Hint() const override { return hintInstStr; }
  void OnInteracted() override;
};

}  // namespace quillory
