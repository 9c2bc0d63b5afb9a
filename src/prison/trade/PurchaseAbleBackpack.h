#pragma once

#include "prison/trade/PurchaseAble.h"

namespace quillory {

class PrisonerController;

/// A backpack that holds more finds.
class PurchaseAbleBackpack : public PurchaseAble {
 public:
  Link<PrisonerController> prisonerController;  ///< Who sells it.

  bool OnPurchased() override;
};

}  // namespace quillory
