#pragma once

#include "prison/trade/PurchaseAble.h"

namespace quillory {

class PrisonerController;

/// Quicker feet and a quicker climb.
class PurchaseAbleAgility : public PurchaseAble {
 public:
  Link<PrisonerController> prisonerController;  ///< Who sells it.

  bool OnPurchased() override;
};

}  // namespace quillory
