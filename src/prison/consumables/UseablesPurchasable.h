#pragma once

#include "core/state/UseablesType.h"
#include "prison/trade/PurchaseAble.h"

namespace quillory {

/// A consumable for sale, at its full `price` in cash. `index` is the kind's place in `UseablesManager::allUseables`.
class UseablesPurchasable : public PurchaseAble {
 public:
  UseablesType thisUseableType = UseablesType::Dynamite;

  /// Says why not when the player cannot pay or carry one more.
  bool IsPurchasable() const;
  bool OnPurchased() override;
};

}  // namespace quillory
