/*
 * Shows that a piece for sale fills the purchase panel while the player looks at it, and that the
 * panel's button buys that piece and no other. Two crates with equal prices but different names
 * stand side by side, and looking from one to the other changes what the panel offers.
 */
#include "core/panels/UICanvases.h"
#include "engine/text/Label.h"
#include "prison/decor/PurchaseInteractable.h"
#include "prison/decor/PurchaseUICanvas.h"
#include "prison/trade/PurchaseAble.h"
#include "scenes/gameplay/wiring/Interaction.h"
#include "support/TestGround.h"

namespace quillory {
namespace {

/// Sells as often as it is asked, and gets dearer each time.
class Crate : public PurchaseAble {
 public:
  int sold = 0;

  // The rising price makes a sale visible from outside: a tag that was not refreshed afterwards
  // would still read 40.
  bool OnPurchased() override {
    ++sold;
    price += 10;
    return true;
  }
};

/// Two pieces on show side by side, with a price tag on the first.
class PurchaseInteractableTest : public TestGround {
 public:
  PurchaseInteractableTest() {
    for (const float x : {-0.8f, 0.8f}) {
      SceneObject& block = AddBlock({x, 0.5f, 2.5f}, {1, 1, 1});
      Crate& crate = block.Add<Crate>();
      crate.name = fmt::format("Crate {}", crates.size() + 1);
      crate.info = "A sturdy crate.";
      crate.infoAmount = "+10 s";
      crate.price = 40;
      auto& point = AddInteractionPoint<PurchaseInteractable>(block);
      point.purchaseAble = crate;
      crates.emplace_back(crate);
    }
    tag = Root().AddChild("Tag").Add<Label>();
    // Only the first crate gets a tag, so the second covers a point without one. The frame that
    // follows lets the tag take its text.
    crates[0]->object.Get<PurchaseInteractable>().priceTextMesh = tag;
    Frames();
  }

  PurchaseUICanvas& Panel() { return *Game().UICanvases->purchaseUICanvas; }
  void LookAtCrate(int index) {
    LookAt(crates[index]->object.Get<PurchaseInteractable>());
    Wait(0.5);
  }

  std::vector<Ref<Crate>> crates;
  Ref<Label> tag;
};

TEST_F(PurchaseInteractableTest, APieceOnShowOffersItselfForAsLongAsItIsLookedAtAndItsButtonBuysOnlyIt) {
  EXPECT_EQ(tag->Text(), "40");
  LookAtCrate(1);
  EXPECT_TRUE(Panel().IsShown());
  EXPECT_EQ(Panel().purchaseAble_Name_Txt->Text(), "Crate 2");
  EXPECT_EQ(Panel().purchaseAble_Info_Txt->Text(), "A sturdy crate.");
  EXPECT_EQ(Panel().purchaseAble_Info_Amount_Txt->Text(), "+10 s");
  EXPECT_EQ(Panel().purchaseAble_Price_Txt->Text(), "40");

  // He turns straight from one crate to the other, so the button must have let go of the second.
  LookAtCrate(0);
  Press("PurchasePanel/Buy");
  EXPECT_EQ(crates[0]->sold, 1);
  EXPECT_EQ(crates[1]->sold, 0);
  EXPECT_EQ(tag->Text(), "50");

  Face(180);
  EXPECT_FALSE(Panel().IsShown());
}

}  // namespace
}  // namespace quillory
