#pragma once

#include "prison/trade/PurchaseAble.h"

namespace quillory {

class PrisonerController;

/// A higher energy maximum.
class PurchaseAbleMaxEnergy : public PurchaseAble {
 public:
  Link<PrisonerController> prisonerController;  ///< Who sells it.

  bool OnPurchased() override;
};

}  // namespace quillory
