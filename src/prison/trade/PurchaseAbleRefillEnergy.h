#pragma once

#include <string>

#include "prison/trade/PurchaseAble.h"

namespace quillory {

/// A full energy bar. It never runs out: each purchase puts the next of five price tiers up, and then the first.
class PurchaseAbleRefillEnergy : public PurchaseAble {
 public:
  // Tissues and the text, for a player below half his maximum and for one above it.
  float maxCost = 0;
  std::string maxCostInfo;
  float halfCost = 0;
  std::string halfCostInfo;
  float currentCost = 0;
  std::string currentCostInfo;
  bool isBelowHalf = false;

  /// Fixes the price as the offer is put up, not as it is looked at.
  void CalculateEnergyRefillCost();
  bool OnPurchased() override;
};

}  // namespace quillory
