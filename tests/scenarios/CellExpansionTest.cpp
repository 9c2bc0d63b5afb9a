/*
 * Buys larger cells from the merchant and checks that purchase, panel and room agree. Begin() has
 * to run first, since it writes the preferences the game starts with. kCellSizes is the common
 * source: price, respect and added depth are each compared with the entry for the size just
 * bought. Buying takes effect while the panel still holds time at 0, so walking tests close it
 * first.
 */
#include "core/hints/Hint.h"
#include "core/hints/HintCanvas.h"
#include "core/panels/UICanvases.h"
#include "core/prefs/PrefsManager.h"
#include "engine/text/Label.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "prison/guard/GuardManager.h"
#include "prison/merchant/CellExpansion.h"
#include "prison/merchant/MerchantInteractable.h"
#include "prison/merchant/MerchantManager.h"
#include "prison/merchant/MerchantUICanvas.h"
#include "prison/speech/Dialog.h"
#include "prison/speech/PopPanel.h"
#include "prison/trade/PurchaseAble.h"
#include "scenes/gameplay/rooms/CellShell.h"
#include "scenes/gameplay/tables/CellExpansionTable.h"
#include "support/GameTest.h"
#include "support/LayoutFaults.h"
#include "support/LunchServed.h"

namespace quillory {
namespace {

using testing::IsEmpty;

/// Lunch is served and the cells stand open; the guard keeps away. The player has cash for every size.
class CellExpansionTest : public GameTest {
 public:
  void Begin(float cash) {
    PreparePreferences([cash](Preferences& prefs) {
      ServeLunch(prefs);
      prefs.SetFloat(PrefsManager::playerCash.key, cash);
    });
    Game().GuardManager->isGuardOffDebug = true;
  }

  MerchantManager& Manager() { return *Game().MerchantManager; }
  MerchantUICanvas& Panel() { return *Game().UICanvases->merchantUICanvas; }
  MerchantInteractable& Merchant() { return The<MerchantInteractable>("Merchant"); }
  Transform& BackWall() { return *Manager().cellBackWall; }
  std::string TopHint() { return Game().UICanvases->hintCanvas->topHint->hintText->Text(); }

  void GoToTheMerchant() {
    WalkTo(Named("CustomerSpot").transform.Position());
    LookAt(Merchant());
    Wait(0.5);
  }
  void TalkToTheMerchant() {
    GoToTheMerchant();
    TapAction();
    Wait(0.3);
  }
  /// How many of the inmates' upgrades cost less than their full price, and how many there are.
  std::pair<int, int> DiscountedUpgrades() {
    // The first number counts the reduced offers, the second those that can be reduced at all.
    // When the two are equal, no upgrade has been missed.
    std::pair<int, int> counts;
    for (PurchaseAble* offer : Named("").FindAllInChildren<PurchaseAble>()) {
      if (!offer->discountAble) continue;
      const auto full = static_cast<int>(offer->price);
      // A discounted price of 0 does not count as a reduction, and the full price is cut to whole
      // units before the two are compared.
      counts.first += offer->discountedPrice > 0 && offer->discountedPrice < full ? 1 : 0;
      ++counts.second;
    }
    return counts;
  }
};

TEST_F(CellExpansionTest, TheMerchantSellsEachSizeInTurnAndTheBackWallMovesOutWithIt) {
  Begin(5000);
  EXPECT_FLOAT_EQ(BackWall().Position().z, kCellDepth);
  // Off to one side of the counter, some 30 degrees from the way he faces at first.
  const Transform& him = Named("Merchant").transform;
  WalkTo(Named("CustomerSpot").transform.Position() + Vec3(1.3f, 0, 0));
  Wait(1.5);
  // A product above 0.98 means that he faces the player to within about 11 degrees.
  EXPECT_GT(Dot(him.Forward(), Normalized(Flat(Feet() - him.Position()))), 0.98f) << "he turns to his customer";
  GoToTheMerchant();
  EXPECT_TRUE(Merchant().merchantDialog->primaryBubble->object.IsActive());
  Screenshot("merchant");

  TapAction();
  Wait(0.3);
  ASSERT_TRUE(Panel().IsShown());
  EXPECT_EQ(Time::Scale(), 0);
  // The panel counts sizes from 1, while the table and the saved number count from 0.
  EXPECT_EQ(Panel().currentCellLevel->Text(), "1");
  EXPECT_EQ(Panel().priceText->Text(), fmt::format("$ {}", kCellSizes[1].price));
  EXPECT_EQ(Panel().respectAmountText->Text(), fmt::format("{}%", kCellSizes[1].respect));
  EXPECT_THAT(LayoutFaults(), IsEmpty());
  Screenshot("merchant-panel");

  float cash = 5000;
  // Size 0 is the cell he starts with, so buying begins at 1. The panel stays open throughout, and
  // each purchase has to show at once, with no wait in between.
  for (int size = 1; size < std::ssize(kCellSizes); ++size) {
    Press("MerchantPanel/Buy");
    cash -= static_cast<float>(kCellSizes[size].price);
    EXPECT_EQ(PrefsManager::currentExpansionNum, size);
    EXPECT_EQ(PrefsManager::prisonRespect, kCellSizes[size].respect) << "the respect of a size replaces the one before";
    EXPECT_FLOAT_EQ(PrefsManager::playerCash, cash);
    const float depth = kCellDepth + kCellSizes[size].addedDepth;
    EXPECT_FLOAT_EQ(BackWall().Position().z, depth);
    // The areas are scaled about their centre, so the far edge is the centre plus half the scale.
    for (const Transform* area : {&*Manager().confinedAreaCell, &*Manager().confinedAreaCellPoster}) {
      EXPECT_FLOAT_EQ(area->LocalPosition().z + area->LocalScale().z / 2, depth)
          << "the decor reaches the back wall, and no further";
    }
    // With the far edge at the full depth, a centre at half of it puts the near edge at 0, where
    // the bars are.
    EXPECT_FLOAT_EQ(Manager().confinedAreaCell->LocalPosition().z, depth / 2) << "and the floor the bars";
    EXPECT_EQ(Panel().currentCellLevel->Text(), std::to_string(size + 1));
    if (size == 1) {
      const auto [cheaper, all] = DiscountedUpgrades();
      EXPECT_GT(all, 0);
      EXPECT_EQ(cheaper, all) << "respect takes a part off the inmates' upgrades";
    }
  }
  EXPECT_FALSE(Panel().buyBtn->object.IsActive());
  EXPECT_TRUE(Panel().maxedOutBtn->IsActive());
  EXPECT_THAT(LayoutFaults(), IsEmpty());
  Screenshot("merchant-panel-maxed");

  Press("MerchantPanel/Close");
  Wait(1);
  EXPECT_FALSE(Panel().IsShown());
  EXPECT_EQ(Time::Scale(), 1);
  // He still stands facing the merchant, so a tap talks to him again. Now it brings a hint instead
  // of the panel.
  TapAction();
  Wait(0.2);
  EXPECT_FALSE(Panel().IsShown()) << "the last size is bought";
  EXPECT_EQ(TopHint(), "Max Expansions Reached.");
}

TEST_F(CellExpansionTest, WithoutTheCashTheMerchantSellsNothing) {
  // One short of the first price, so the purchase has to be refused: size and wall stay as they
  // were and the panel stays open.
  Begin(kCellSizes[1].price - 1);
  TalkToTheMerchant();
  Press("MerchantPanel/Buy");
  EXPECT_EQ(PrefsManager::currentExpansionNum, 0);
  EXPECT_FLOAT_EQ(BackWall().Position().z, kCellDepth);
  EXPECT_TRUE(Panel().IsShown());
}

/// After each purchase the player walks to the back of his cell: the floor reaches the wall, nothing stands in the way,
/// and the wall is drawn where it now stands.
TEST_F(CellExpansionTest, ThePlayerWalksToTheBackOfEachSize) {
  Begin(5000);
  // The first round buys nothing and walks the cell as it is at the start.
  for (int size = 0; size < std::ssize(kCellSizes); ++size) {
    if (size > 0) {
      TalkToTheMerchant();
      Press("MerchantPanel/Buy");
      Press("MerchantPanel/Close");
      Wait(1);
    }
    const float back = kCellDepth + kCellSizes[size].addedDepth;
    // Stops 0.7 short of the wall, which leaves room for his body. Something in the way shows in
    // z, a missing floor in y.
    WalkTo({-0.6f, 0, back - 0.7f});
    EXPECT_NEAR(Feet().z, back - 0.7f, 0.15f) << "size " << size + 1;
    EXPECT_NEAR(Feet().y, 0, 0.05f) << "size " << size + 1;
    // Pictured from just inside the bars, looking towards the back wall.
    PlaceAt({0, 0, 0.4f}, 0, 3);
    Wait(0.3);
    Screenshot(fmt::format("cell-size-{}", size + 1));
  }
}

}  // namespace
}  // namespace quillory
