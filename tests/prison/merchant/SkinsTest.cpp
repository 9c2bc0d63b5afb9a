/*
 * Checks the sale of new looks for the commode and the carpet in the cell. For both, the cell
 * wears the level stored in PrefsManager and the display offers the one after it, so one purchase
 * changes both, and the display disappears after the last. The commode tests buy through the
 * purchase panel as a player does, while the carpet tests call the purchase directly. Levels count
 * from 0, the look that a game begins with.
 */
#include "art/kit/Solids.h"
#include "core/hints/Hint.h"
#include "core/hints/HintCanvas.h"
#include "core/interaction/OutlineState.h"
#include "core/panels/UICanvases.h"
#include "core/prefs/PrefsManager.h"
#include "core/registry/EventManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/Label.h"
#include "prison/carpet/CarpetInteractable.h"
#include "prison/carpet/CarpetPurchasable.h"
#include "prison/decor/PurchaseInteractable.h"
#include "prison/decor/PurchaseUICanvas.h"
#include "prison/merchant/CommodePurchaseable.h"
#include "prison/merchant/SkinsManager.h"
#include "scenes/gameplay/wiring/Interaction.h"
#include "support/Reported.h"
#include "support/TestGround.h"

namespace quillory {
namespace {

constexpr int kSkins = 3;

/// A commode of three looks, with its display beside the player, who begins with 200 in cash.
class CommodeSkinsTest : public TestGround {
 protected:
  CommodeSkinsTest() {
    // Set before the build, so that the parts already find this cash when they start.
    PrefsManager::playerCash = 200;
    Build([&](SceneObject& root) {
      skins = root.Add<SkinsManager>();
      SceneObject& cell = AddBlock({-3, 0.5f, 0}, {0.6f, 1, 0.6f});
      skins->mainCommodeInter.thisInteractable = AddInteractionPoint<Interactable>(cell);
      SceneObject& shown = AddBlock({2.5f, 0.5f, 0}, {0.6f, 1, 0.6f});
      display = AddInteractionPoint<PurchaseInteractable>(shown);
      offer = shown.Add<CommodePurchaseable>();
      display->purchaseAble = offer;
      skins->warehouseCommodeInter.thisInteractable = display;
      skins->warehouseCommodeInter.commodePurchase = offer;
      // Both commodes get the same three looks in the same order, because one level picks from
      // either list: level n in the cell and n + 1 on display.
      for (InteractableDetails* commode : {&skins->mainCommodeInter, &skins->warehouseCommodeInter}) {
        SceneObject& at = commode->thisInteractable->object;
        for (int level = 0; level < kSkins; ++level) {
          SceneObject& look = at.AddChild(fmt::format("Look{}", level));
          // Each look has an outline of its own, so that Looks can tell when the outline was not
          // changed along with the look.
          commode->allCommodeDetails.push_back({fmt::format("Commode {}", level), look, AddOutline(look)});
        }
      }
      Registry().SkinsManager = skins;
    });
    Frames();
  }

  /// Which looks are shown, and whether the point's outline is that of the one shown.
  static std::string Looks(const InteractableDetails& commode) {
    std::string shown;
    for (const SkinDetails& each : commode.allCommodeDetails) {
      shown += each.mainCommode->IsActiveSelf()
                   ? (commode.thisInteractable->outlineState == each.mainCommodeOutline ? 'O' : '?')
                   : '-';
    }
    return shown;
  }

  void BuyOnDisplay() {
    LookAt(*display);
    // The panel needs a moment of looking at the display before its button is there to press.
    Wait(0.3);
    Press("PurchasePanel/Buy");
    Frames();
  }

  Ref<SkinsManager> skins;
  Ref<PurchaseInteractable> display;
  Ref<CommodePurchaseable> offer;
};

// Follows the cash down with the prices: 200 - 50 leaves 150, and 150 - 75 leaves 75.
TEST_F(CommodeSkinsTest, EachSkinBoughtDressesTheCellAndOffersTheNextAt25MoreUntilNoneIsLeft) {
  EXPECT_EQ(Looks(skins->mainCommodeInter), "O--");
  EXPECT_EQ(Looks(skins->warehouseCommodeInter), "-O-");
  EXPECT_EQ(offer->name, "Commode 1");
  EXPECT_EQ(offer->price, 50);
  EXPECT_TRUE(skins->CheckSkinLength(SkinType::Commode));

  BuyOnDisplay();
  EXPECT_EQ(PrefsManager::playerCash, 150);
  EXPECT_EQ(PrefsManager::GetSkinType(SkinType::Commode), 1);
  EXPECT_EQ(Looks(skins->mainCommodeInter), "-O-");
  EXPECT_EQ(Looks(skins->warehouseCommodeInter), "--O");
  EXPECT_EQ(offer->price, 75);
  // Starts as false, so it can only turn true if something answers the event and finds a skin
  // left.
  bool left = false;
  EventManager::CheckForSkin.Raise(SkinType::Commode, left);
  EXPECT_TRUE(left);

  BuyOnDisplay();
  EXPECT_EQ(PrefsManager::playerCash, 75);
  EXPECT_EQ(Looks(skins->mainCommodeInter), "--O");
  EXPECT_FALSE(display->object.IsActiveSelf()) << "no skin left to show";
  EXPECT_FALSE(Registry().UICanvases->purchaseUICanvas->IsShown());
  EXPECT_FALSE(skins->CheckSkinLength(SkinType::Commode));
  EXPECT_THAT(AttributionEvents(),
              testing::IsSupersetOf({testing::HasSubstr("amount=50 asset=Cash source=CommodePurchase"),
                                     testing::HasSubstr("amount=75 asset=Cash source=CommodePurchase")}))
      << "each at what was paid for it";
}

TEST_F(CommodeSkinsTest, WithoutEnoughCashTheSkinStaysOnShow) {
  // One short of the first price, so neither the cash, the level, the cell nor the offer may
  // change.
  PrefsManager::playerCash = 49;
  BuyOnDisplay();
  EXPECT_EQ(Registry().UICanvases->hintCanvas->regularHint->hintText->Text(), "Not enough cash!");
  EXPECT_EQ(PrefsManager::playerCash, 49);
  EXPECT_EQ(PrefsManager::GetSkinType(SkinType::Commode), 0);
  EXPECT_EQ(Looks(skins->mainCommodeInter), "O--");
  EXPECT_EQ(offer->price, 50);
}

/// The cell's real carpet, and a display of three carpets beside the player, who begins with 200 in cash.
class CarpetSkinsTest : public TestGround {
 protected:
  void Show(int level) {
    // The level is stored before the build, because the new parts take it up as they start. A
    // later change would not test how a saved game opens.
    PrefsManager::SetSkinType(SkinType::Carpet, level);
    Build([&](SceneObject& root) {
      SceneObject& shown = AddBlock({2.5f, 0.5f, 0}, {1, 0.1f, 1.5f});
      display = AddInteractionPoint<PurchaseInteractable>(shown);
      display->priceTextMesh = root.AddChild("Tag").Add<Label>();
      carpets = shown.Add<CarpetPurchasable>();
      display->purchaseAble = carpets;
      // The game's own carpet, so that the rolling speed can be read from the animator that really
      // plays it.
      carpets->carpetInteractable = Registry().CarpetInteractable;
      carpets->carpetPurchaseInteractable = display;
      CarpetSkinDetails& details = carpets->carpetSkinDetails;
      details.cellCarpetRend = root.AddChild("CellRug").Add<MeshRenderer>(Box({1, 0.02f, 1.5f}).ToModel());
      details.warehouseCarpetRend = shown.AddChild("Rug").Add<MeshRenderer>(Box({1, 0.02f, 1.5f}).ToModel());
      for (const auto& [name, price, speed] : {std::tuple{"Straw", 0, 1.25f}, {"Wool", 60, 1.5f}, {"Silk", 90, 2.f}}) {
        // Each carpet has a material object of its own. The checks compare pointers, so materials
        // that merely look alike would not pass for each other.
        details.thisCarpetInfo.push_back({name, price, speed, 0.5f, std::make_shared<Material>()});
      }
    });
    Frames();
  }

  const MaterialPtr& Weave(int level) const {
    return carpets->carpetSkinDetails.thisCarpetInfo[level].rendererMaterial;
  }
  // Read from the model that is drawn, not from the carpet's details, so it shows whether the
  // material really reached the renderer.
  const MaterialPtr& CellWeave() const {
    return carpets->carpetSkinDetails.cellCarpetRend->GetModel().parts[0].material;
  }
  const MaterialPtr& DisplayWeave() const {
    return carpets->carpetSkinDetails.warehouseCarpetRend->GetModel().parts[0].material;
  }

  /// What the cell's carpet rolls at.
  static float RollSpeed() { return Registry().CarpetInteractable->carpetAnimator->GetFloat("speedMultiplier"); }

  Ref<PurchaseInteractable> display;
  Ref<CarpetPurchasable> carpets;
};

TEST_F(CarpetSkinsTest, EachCarpetBoughtLiesInTheCellAndRollsAtItsSpeedAndTheLastLeavesNoDisplay) {
  PrefsManager::playerCash = 200;
  Show(0);
  EXPECT_EQ(CellWeave(), Weave(0));
  // The display is one level ahead of the cell from the start: Wool is on offer while Straw lies
  // in the cell.
  EXPECT_EQ(DisplayWeave(), Weave(1));
  EXPECT_EQ(carpets->name, "Wool");
  EXPECT_EQ(display->priceTextMesh->Text(), "60");
  EXPECT_EQ(RollSpeed(), 1.25f);

  // Skips the panel, so the result tells directly whether the sale went through. It leaves 200 -
  // 60 = 140.
  EXPECT_TRUE(carpets->OnPurchased());
  EXPECT_EQ(PrefsManager::playerCash, 140);
  EXPECT_EQ(PrefsManager::GetSkinType(SkinType::Carpet), 1);
  EXPECT_EQ(CellWeave(), Weave(1));
  EXPECT_EQ(DisplayWeave(), Weave(2));
  EXPECT_EQ(carpets->name, "Silk");
  EXPECT_EQ(display->priceTextMesh->Text(), "90");
  EXPECT_EQ(RollSpeed(), 1.5f);

  // One short of the 90 that Silk costs. The refusal must come back as false and leave the level
  // as it was.
  PrefsManager::playerCash = 89;
  EXPECT_FALSE(carpets->OnPurchased());
  EXPECT_EQ(PrefsManager::GetSkinType(SkinType::Carpet), 1) << "not enough cash";
  EXPECT_EQ(Registry().UICanvases->hintCanvas->regularHint->hintText->Text(), "Not enough cash!");

  // Exactly the price is enough, and leaves 0.
  PrefsManager::playerCash = 90;
  EXPECT_TRUE(carpets->OnPurchased());
  EXPECT_EQ(PrefsManager::playerCash, 0);
  EXPECT_EQ(CellWeave(), Weave(2));
  EXPECT_EQ(RollSpeed(), 2.f);
  EXPECT_FALSE(carpets->object.IsActiveSelf());
  EXPECT_THAT(AttributionEvents(),
              testing::IsSupersetOf({testing::HasSubstr("amount=60 asset=Cash source=CarpetPurchase"),
                                     testing::HasSubstr("amount=90 asset=Cash source=CarpetPurchase")}));
}

TEST_F(CarpetSkinsTest, AGameThatHasTheLastCarpetShowsItAndNoDisplay) {
  // Level 2 is the last of the three, so the display has nothing to offer from the first frame on.
  Show(2);
  EXPECT_FALSE(carpets->object.IsActiveSelf());
  EXPECT_EQ(CellWeave(), Weave(2));
  // The current carpet is held statically and must be set by the start alone, as nothing is bought
  // here.
  EXPECT_EQ(CarpetPurchasable::currentCarpetInfo.name, "Silk");
}

}  // namespace
}  // namespace quillory
