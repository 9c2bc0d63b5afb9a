#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace quillory {

class PurchaseAbleItem;

/// Anything in the world that is bought with tissues or cash.
class PurchaseAble : public Component {
 public:
  int index = 0;
  float price = 0;
  bool discountAble = false;  ///< Whether prison respect lowers the price.
  int discountedPrice = 0;    ///< What an inmate charges.
  std::string name;
  std::string info;
  std::string infoAmount;
  Ref<PurchaseAbleItem> purchaseAbleItem;  ///< What the seller holds up while he offers it.
  int discountPercent = 0;                 ///< The respect that was last applied.

  /// Whether the purchase was made.
  virtual bool OnPurchased() { return false; }
  void CalculateDiscountedPrice();
};

}  // namespace quillory
