/*
 * Checks the texts shown for loot: the label with its worth and the depth in metres.
 */
#include <gtest/gtest.h>

#include "prison/loot/ItemScriptables.h"
#include "prison/loot/LootTexts.h"

namespace quillory {
namespace {

// The worth is padded to two digits, so 7 becomes 07 while 120 stays whole. Collectables show
// sprite 0 and coins sprite 1.
TEST(LootTextsTest, ALabelPadsTheWorthAndShowsItsKindOfMoney) {
  EXPECT_EQ(ItemLabel({0, "Bone", ItemType::Collectable, 7}), "Bone ( <color=yellow>07</color> <sprite=0> )");
  EXPECT_EQ(ItemLabel({0, "Purse", ItemType::Coins, 120}), "Purse ( <color=yellow>120</color> <sprite=1> )");
}

TEST(LootTextsTest, DepthIsRoundedToCentimetresWithHalvesToEven) {
  // 0.125 and 20.375 are exact in binary, so they are true halves: 12.5 goes to the even 12 and
  // 2037.5 to the even 2038.
  const std::pair<float, const char*> cases[] = {{0, "0.00"}, {3.456f, "3.46"}, {0.125f, "0.12"}, {20.375f, "20.38"}};
  for (const auto& [metres, text] : cases) EXPECT_EQ(DepthText(metres), text);
}

}  // namespace
}  // namespace quillory
