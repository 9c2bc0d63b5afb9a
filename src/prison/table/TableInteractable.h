#pragma once

#include "core/interaction/TapInteractable.h"

namespace quillory {

/// The sale table in the cell: a tap lays the backpack's oldest item on it.
class TableInteractable : public TapInteractable {
 public:
  TableInteractable() { hintStr = "Place Item on the Table"; }

  void PlayMerchantGreetingsSound() const;

 private:
  /// Not from the tunnel below.
  bool IsAvailable() const override;
  void OnInteracted() override;
};

}  // namespace quillory
