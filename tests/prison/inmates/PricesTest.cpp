/*
 * Checks how offers get their price: the respect discount, and the refill whose cost depends on
 * the energy left at the moment it is calculated.
 */
#include "core/prefs/PrefsManager.h"
#include "prison/trade/PurchaseAble.h"
#include "prison/trade/PurchaseAbleRefillEnergy.h"
#include "support/AppTest.h"

namespace quillory {
namespace {

using PricesTest = AppTest;

// The result is cut to whole tissues: 15 less 10 % is 13.5 and costs 13, and 15.7 costs 15 even
// without a discount. Full respect brings the price to 0.
TEST_F(PricesTest, RespectTakesItsPercentOffWhatADiscountableOfferCosts) {
  auto& offer = Root().Add<PurchaseAble>();
  const struct {
    float price;
    int respect;
    bool discountAble;
    int charged;
  } cases[] = {
      {15, 10, true, 13},   {40, 25, true, 30}, {40, 25, false, 40}, {15, 0, true, 15},
      {15.7f, 0, true, 15}, {99, 33, true, 66}, {20, 100, true, 0},
  };
  for (const auto& [price, respect, discountAble, charged] : cases) {
    PrefsManager::prisonRespect = respect;
    offer.price = price;
    offer.discountAble = discountAble;
    offer.CalculateDiscountedPrice();
    EXPECT_EQ(offer.discountedPrice, charged) << price << " at " << respect << " %, " << discountAble;
  }
}

TEST_F(PricesTest, ARefillCostsMoreBelowHalfEnergyAndIsPricedWhenPutUp) {
  auto& refill = Root().Add<PurchaseAbleRefillEnergy>();
  refill.maxCost = 20;
  refill.maxCostInfo = "Worn out";
  refill.halfCost = 10;
  refill.halfCostInfo = "Top up";
  PrefsManager::maxEnergy = 50;
  // Half of 50 is 25. Exactly 25 no longer counts as below half, so the dearer price ends just
  // under it, at 24.9.
  for (const auto& [energy, price, info] : {std::tuple{10.f, 20.f, "Worn out"},
                                            {24.9f, 20.f, "Worn out"},
                                            {25.f, 10.f, "Top up"},
                                            {30.f, 10.f, "Top up"}}) {
    PrefsManager::currentEnergy = energy;
    refill.CalculateEnergyRefillCost();
    EXPECT_EQ(refill.price, price) << energy;
    EXPECT_EQ(refill.info, info) << energy;
    EXPECT_EQ(refill.isBelowHalf, price == 20) << energy;
  }
  // Energy falls below half, but nothing is recalculated, so the old price stands.
  PrefsManager::currentEnergy = 5;
  EXPECT_EQ(refill.price, 10) << "until it is put up again";
}

}  // namespace
}  // namespace quillory
