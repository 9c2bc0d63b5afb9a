#pragma once

#include <string>

#include "prison/trade/PurchaseAble.h"

namespace quillory {

class DecorInteractable;

/// A display of a kind of decor, bought in cash: the piece it sells is created where it stands and handed to
/// placement at once, and the guard's rounds grow further apart.
class PurchaseAbleDecor : public PurchaseAble {
 public:
  int guardTimerAddValue = 0;  ///< Minutes; the same as its template's, which a sale takes off again.
  int decorPrefab = 0;         ///< The index of the template it sells in `DecorManager.allDecorPrefabs`.
  std::string isSoldPrefStr;   ///< Its template's sold flag.
  bool isSold = false;
  Ref<DecorInteractable> decorInteractable;  ///< Of the piece created from it.

  bool OnPurchased() override;
};

}  // namespace quillory
