/*
 * Pins two pure price rules of the bargaining table, the opening offer for an item's value and the
 * cost of asking for more, as tables of whole dollars.
 */
#include <gmock/gmock.h>

#include "prison/table/NegotiateCanvas.h"

namespace quillory {
namespace {

TEST(NegotiationPricesTest, TheOfferIsAThirdAboveTheWorthRoundedHalvesToEven) {
  // 500 tells the rule apart: 666 fits 666.5 going to the even side, while an exact 4/3 would
  // round to 667.
  const struct {
    int value;
    int baseline;
  } cases[] = {{0, 0}, {1, 1}, {3, 4}, {10, 13}, {100, 133}, {500, 666}};
  for (const auto& [value, baseline] : cases) EXPECT_EQ(NegotiateCanvas::Baseline(value), baseline) << value;
}

TEST(NegotiationPricesTest, UpToTheOfferAPriceIsFreeAndTheMostCostsADollarForEverySixAndAHalfAbove) {
  const struct {
    int value;
    int price;
    int cost;
  } cases[] = {
      {3, 3, 0},   {3, 4, 0},   {3, 5, 0},     {3, 6, 1},     {10, 10, 0},    {10, 13, 0},    {10, 14, 0}, {10, 17, 1},
      {10, 19, 1}, {10, 20, 2}, {100, 133, 0}, {100, 150, 2}, {100, 199, 10}, {100, 200, 11}, {0, 0, 0},   {1, 2, 1},
  };
  for (const auto& [value, price, cost] : cases) {
    // For value 10 the offer is 13 and the top 20.
    const int baseline = NegotiateCanvas::Baseline(value);
    EXPECT_EQ(NegotiateCanvas::CalculateNegotiationCost(price, baseline, 2 * value), cost) << value << " " << price;
  }
}

}  // namespace
}  // namespace quillory
