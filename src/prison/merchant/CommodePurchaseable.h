#pragma once

#include "core/state/SkinType.h"
#include "prison/trade/PurchaseAble.h"

namespace quillory {

/// The commode's next skin on its display, at the price that `SkinsManager` sets for it, in cash.
class CommodePurchaseable : public PurchaseAble {
 public:
  SkinType thisSkinType = SkinType::Commode;

  bool OnPurchased() override;
};

}  // namespace quillory
