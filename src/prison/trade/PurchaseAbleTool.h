#pragma once

#include "prison/trade/PurchaseAble.h"

namespace quillory {

class PrisonerController;

/// The next digging tool. It comes into the hand once the seller has been paid.
class PurchaseAbleTool : public PurchaseAble {
 public:
  Link<PrisonerController> prisonerController;  ///< Who sells it.

  bool OnPurchased() override;
};

}  // namespace quillory
