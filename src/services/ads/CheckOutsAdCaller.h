#pragma once

#include "engine/scene/Component.h"

namespace quillory {

/// Asks for an ad break after every few checkouts of the shop.
class CheckOutsAdCaller : public Component {
 public:
  int checkOutAdShowCount = 5;
  int checkOutsDone = 0;
  int checkOutCount_Player = 5;
  int checkOutCount_Cashier = 10;

  void UpdateCheckOuts();
  void ResetCheckOuts() { checkOutsDone = 0; }
  void UpdateCOsThresholdCount(int count) { checkOutAdShowCount = count; }
  void SetRemoteCoCounts() {}

 private:
  void OnStart() override { checkOutsDone = 0; }
};

}  // namespace quillory
