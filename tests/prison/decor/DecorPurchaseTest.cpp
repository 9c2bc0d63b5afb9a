/*
 * Takes decor through its whole life: bought from a display, held in front of the player, placed,
 * cancelled, sold back and loaded again after a restart. The fixture builds a small shop by hand
 * and connects displays, placement, decor manager and sell panel through the registry. A purchase
 * hands the piece to placement, and the decor manager keeps both the live pieces and the records
 * that are saved. Cash, the guard's return time and the sold flags are stored preferences, so they
 * outlast the scene, which has to be built again after each start.
 */
#include <fstream>

#include "art/kit/Solids.h"
#include "core/hints/Hint.h"
#include "core/hints/HintCanvas.h"
#include "core/panels/UICanvases.h"
#include "core/prefs/PrefsManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Label.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "prison/decor/Decor.h"
#include "prison/decor/DecorInteractable.h"
#include "prison/decor/DecorManager.h"
#include "prison/decor/FurnitureMesh.h"
#include "prison/decor/PlacementComponents.h"
#include "prison/decor/PlacementGrid.h"
#include "prison/decor/PlacementManager.h"
#include "prison/decor/PurchaseAbleDecor.h"
#include "prison/decor/PurchaseManager.h"
#include "prison/decor/SellFurnitureCanvas.h"
#include "scenes/gameplay/wiring/Interaction.h"
#include "support/BoxDecor.h"
#include "support/Reported.h"
#include "support/TestGround.h"

namespace quillory {
namespace {

// One kind of decor as the tests know it. The same values go into the display and the piece, which
// have to agree on the sold flag and the guard's time.
struct Kind {
  std::string name;
  int key;
  std::string soldFlag;
  float price;      ///< On the display.
  float sellPrice;  ///< Of the piece.
  int guardMinutes;
  Vec3 displayFromOrigin;
};

// The keys 3 and 8 differ from the positions 0 and 1 in the shop, so a mix-up of key and index
// can't go unnoticed. Price and selling price differ as well, which shows which of them was used.
const Kind kTable{"Table", 3, "isTableSold", 40, 25, 15, {-1, 0.4f, 9}};
const Kind kCrate{"Crate", 8, "isCrateSold", 10, 12, 6, {1, 0.4f, 9}};

/// A piece that floats in front of the player, and the stand on which it is shown in the shop.
Template PieceTemplate(const Kind& kind, int index) {
  // The kind and the index are captured by value, because the template builds its pieces later,
  // when the arguments of this call may be gone.
  return Template(kind.name, [kind, index](SceneObject& piece) {
    const Vec3 size{0.8f, 0.8f, 0.8f};
    Decor& decor = piece.Add<Decor>();
    decor.myUniqueKey = kind.key;
    decor.isSoldPrefStr = kind.soldFlag;
    decor.decorName = kind.name;
    decor.myIndexInDecorManager = index;
    decor.decorPrice = kind.sellPrice;
    decor.guardTimerAddValue = kind.guardMinutes;
    decor.groundGrid = piece.AddChild("GroundGrid");
    decor.groundGrid->SetActive(false);

    // The height is that of the box's centre when it stands on the ground: half of 0.8, so 0.4
    // above the origin.
    BuildBoxDecor(decor, size, TestGround::kOrigin.y + size.y / 2, {1, 1});
  });
}

/// A shop of two kinds of decor behind a cell area 4 m wide and 6 m deep in front of the player, who has 50 cash.
class DecorPurchaseTest : public TestGround {
 protected:
  DecorPurchaseTest() {
    // Cash is set here and not in BuildShop, so that a shop built again after a restart finds the
    // stored amount and not a fresh 50.
    PrefsManager::playerCash = 50;
    BuildShop();
  }

  /// The scene's own part, again after each start.
  void BuildShop() {
    PlaceAt(kOrigin);
    Build([&](SceneObject& root) {
      placement = root.Add<PlacementManager>();
      // The area is centred 4 m ahead and 6 m deep, so it runs from 1 m to 7 m in front of the
      // player. The displays at 9 m stand outside it.
      SceneObject& area = root.AddChild("CellArea", kOrigin + Vec3(0, 1, 4));
      area.transform.SetLocalScale({4, 2, 6});
      placement->confinedAreaCell = area.transform;
      placement->placeBttn = root.AddChild("Place").Add<Button>();

      decorManager = root.Add<DecorManager>();
      // The order matters: a piece's index, its display's decorPrefab and its place in this list
      // must all be the same number, with the table at 0 and the crate at 1.
      decorManager->allDecorPrefabs = {PieceTemplate(kTable, 0), PieceTemplate(kCrate, 1)};
      shop = root.Add<PurchaseManager>();
      decorManager->purchaseManager = shop;
      int index = 0;
      for (const Kind& kind : {kTable, kCrate}) {
        auto& display = root.AddChild(kind.name + "Display", kOrigin + kind.displayFromOrigin).Add<PurchaseAbleDecor>();
        display.price = kind.price;
        display.guardTimerAddValue = kind.guardMinutes;
        display.decorPrefab = index++;
        display.isSoldPrefStr = kind.soldFlag;
        shop->reSaleableDecors.emplace_back(display);
      }

      sell = root.AddChild("SellFurnitureCanvas").Add<SellFurnitureCanvas>();
      sell->sellBttn = sell->object.AddChild("Sell").Add<Button>();
      sell->sellFurniturePanelBttn = sell->object.AddChild("Confirm").Add<Button>();
      sell->sellPanelCloseBttn = sell->object.AddChild("Close").Add<Button>();
      sell->sellFurniturePanel = sell->object.AddChild("Panel");
      sell->sellFurnitureBG = sell->object.AddChild("BG");
      sell->sellFurnitureBG->SetActive(false);
      sell->sellPricePlusText = sell->sellFurniturePanel->AddChild("Plus").Add<Label>();
      sell->sellPriceMinusText = sell->sellFurniturePanel->AddChild("Minus").Add<Label>();

      // The game reaches these parts through its registry, so the entries must be set again on
      // every build to replace those of the previous scene.
      Registry().PlacementManager = placement;
      Registry().DecorManager = decorManager;
      Registry().PurchaseManager = shop;
      Registry().UICanvases->sellFurnitureCanvas = sell;
    });
    Frames();
  }

  PurchaseAbleDecor& Display(int index) { return *shop->reSaleableDecors.at(index); }
  // Valid only while a piece is held; after placing, selling or cancelling, placement->decor is
  // empty.
  Decor& Held() { return *placement->decor; }
  void Settle() { Frames(3); }
  void Place() {
    placement->placeBttn->onClick.Raise();
    Frames();
  }
  /// Sells the held piece through its panel.
  void SellHeld() {
    // The first click only opens the panel and the second confirms the sale. The wait then covers
    // the closing of the panel, as the sale isn't complete before that.
    sell->sellBttn->onClick.Raise();
    Frames();
    sell->sellFurniturePanelBttn->onClick.Raise();
    Wait(1.5);
  }
  std::string RegularHint() { return Game().UICanvases->hintCanvas->regularHint->hintText->Text(); }
  // Reads the records held in memory for saving, not the file itself, so only a restart proves
  // what was really written.
  std::vector<int> SavedKeys() const {
    std::vector<int> keys;
    for (const auto& [key, record] : decorManager->decorDataListForSaving) keys.push_back(key);
    return keys;
  }

  // BuildShop assigns these anew each time. References taken from them before a restart belong to
  // the old scene.
  Ref<PlacementManager> placement;
  Ref<DecorManager> decorManager;
  Ref<PurchaseManager> shop;
  Ref<SellFurnitureCanvas> sell;
};

TEST_F(DecorPurchaseTest, APurchasePaysHidesTheDisplayAndHandsThePieceToPlacementInFrontOfThePlayer) {
  EXPECT_TRUE(Display(0).object.IsActive());
  // The default of -1 tells a flag that was stored as 0 from one that was never stored.
  EXPECT_EQ(Preferences::Current().GetInt(kTable.soldFlag, -1), 0) << "a first start puts every kind up for sale";
  const int guardMinutes = PrefsManager::guardReturnTime;

  ASSERT_TRUE(Display(0).OnPurchased());
  Settle();
  EXPECT_FLOAT_EQ(PrefsManager::playerCash, 10);
  EXPECT_FALSE(Display(0).object.IsActive());
  EXPECT_TRUE(Display(0).isSold);
  EXPECT_EQ(Preferences::Current().GetInt(kTable.soldFlag), 1);
  EXPECT_EQ(PrefsManager::guardReturnTime, guardMinutes + kTable.guardMinutes);
  // The display points to the same interactable as the held piece, which links the two for a later
  // sale.
  EXPECT_EQ(Display(0).decorInteractable.Get(), Held().decorInteractable.Get());

  // Level, it floats halfway between its nearest and farthest, on the floor.
  const Transform& head = *Player().playerCamRoot;
  const Vec3 ahead = head.Position() + head.Forward() * 2.55f;
  // Only x and z follow the view, while the height comes from the floor: the centre of the box,
  // 0.8 high, lies 0.4 above it.
  EXPECT_THAT(Held().transform.Position(), IsNear(Vec3(ahead.x, kOrigin.y + 0.4f, ahead.z), 0.01f));
  EXPECT_EQ(SavedKeys(), std::vector<int>{kTable.key}) << "the purchase is written at once";
  EXPECT_THAT(AttributionEvents(), testing::Contains(testing::HasSubstr("amount=40 asset=Cash source=DecorPurchase")));
}

TEST_F(DecorPurchaseTest, APurchaseIsRefusedWithTheToolInHandOrWithoutTheCash) {
  struct Case {
    int toolInHand;
    float cash;
    std::string hint;
  };
  // Each row fails for one reason alone: 50 would pay for the table at 40 but a tool is in hand,
  // and with empty hands 39 is one short.
  for (const auto& [toolInHand, cash, hint] :
       {Case{1, 50, "Hide tool first to buy decor."}, Case{0, 39, "Not enough cash!"}}) {
    PrefsManager::isToolInHand = toolInHand;
    PrefsManager::playerCash = cash;
    EXPECT_FALSE(Display(0).OnPurchased()) << hint;
    Frames();
    EXPECT_EQ(RegularHint(), hint);
    EXPECT_FLOAT_EQ(PrefsManager::playerCash, cash) << hint;
    EXPECT_TRUE(Display(0).object.IsActive()) << hint;
    EXPECT_FALSE(placement->decor) << hint;
    EXPECT_TRUE(decorManager->sessionDecorList.empty()) << hint;
  }
  PrefsManager::isToolInHand = 0;
}

TEST_F(DecorPurchaseTest, SellingBackShowsWhatItGivesBackAndUndoesThePurchase) {
  const int guardMinutes = PrefsManager::guardReturnTime;
  ASSERT_TRUE(Display(0).OnPurchased());
  Settle();
  // This reference follows the piece itself, so it can show below that the sale destroyed it,
  // apart from placement letting go of it.
  const Ref<Decor> piece = Held();

  sell->sellBttn->onClick.Raise();
  Frames();
  EXPECT_EQ(sell->sellPricePlusText->Text(), "+25");
  EXPECT_EQ(sell->sellPriceMinusText->Text(), "-15s");
  EXPECT_TRUE(sell->sellFurnitureBG->IsActive());
  EXPECT_EQ(Time::Scale(), 0) << "the game stands still while it is offered";

  sell->sellFurniturePanelBttn->onClick.Raise();
  Wait(1.5);
  // The piece's selling price is what comes back, not the price paid: 50 - 40 + 25 = 35. The
  // guard's time, though, is taken back in full.
  EXPECT_FLOAT_EQ(PrefsManager::playerCash, 35);
  EXPECT_EQ(PrefsManager::guardReturnTime, guardMinutes);
  EXPECT_TRUE(Display(0).object.IsActive()) << "for sale again";
  EXPECT_EQ(Preferences::Current().GetInt(kTable.soldFlag), 0);
  EXPECT_FALSE(piece) << "destroyed";
  EXPECT_FALSE(placement->decor);
  EXPECT_TRUE(decorManager->sessionDecorList.empty());
  EXPECT_TRUE(SavedKeys().empty());
  EXPECT_FALSE(sell->sellFurnitureBG->IsActive());
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_THAT(DesignEvents(), testing::Contains("Decor_Sold_Index_0"));
  EXPECT_THAT(AttributionEvents(),
              testing::Contains(testing::HasSubstr("amount=25 type=Free asset=Cash source=SellingItems")));
}

TEST_F(DecorPurchaseTest, ClosingThePanelKeepsThePieceAndAnArrestDuringTheSaleFinishesIt) {
  ASSERT_TRUE(Display(0).OnPurchased());
  Settle();
  sell->sellBttn->onClick.Raise();
  Frames();
  sell->sellPanelCloseBttn->onClick.Raise();
  Wait(1);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(sell->sellFurnitureBG->IsActive());
  EXPECT_TRUE(placement->decor) << "still held";
  EXPECT_FLOAT_EQ(PrefsManager::playerCash, 10);

  sell->sellBttn->onClick.Raise();
  Frames();
  sell->sellFurniturePanelBttn->onClick.Raise();
  Wait(0.6);  // The panel is still closing, and the game still stands.
  // Stands for the arrest: it comes after the sale was confirmed but before it is done. The piece
  // must be sold exactly once, giving 10 + 25 = 35, and must not return to the cell as a cancelled
  // placement would.
  placement->CancelFurniturePlacement();
  Frames();
  EXPECT_FALSE(placement->decor);
  EXPECT_TRUE(decorManager->sessionDecorList.empty()) << "not put back";
  EXPECT_FLOAT_EQ(PrefsManager::playerCash, 35);
  EXPECT_TRUE(Display(0).object.IsActive());
}

TEST_F(DecorPurchaseTest, CancellingAPieceJustBoughtPutsItWhereItAppearedAtThePurchaseAndKeepsItBought) {
  ASSERT_TRUE(Display(0).OnPurchased());
  Settle();
  const Ref<Decor> piece = Held();
  // A piece just bought has no earlier place in the cell, so the display's position is the one it
  // goes back to.
  const Vec3 bought = Display(0).transform.Position();
  ASSERT_GT(glm::distance(piece->transform.Position(), bought), 1) << "it floats in front of the player";

  placement->OnCancelClicked();
  Wait(0.6);
  EXPECT_FALSE(placement->decor);
  ASSERT_TRUE(piece);
  EXPECT_THAT(piece->transform.Position(), IsNear(bought, 0.01f));
  // The saved record must follow the piece as well, or the next start would put it somewhere else.
  EXPECT_THAT(decorManager->decorDataListForSaving.at(0).second.decorPosition, IsNear(bought, 0.01f));
  EXPECT_EQ(decorManager->sessionDecorList.size(), 1u);
  EXPECT_FLOAT_EQ(PrefsManager::playerCash, 10) << "a cancel is no sale";
  EXPECT_FALSE(Display(0).object.IsActive());
}

TEST_F(DecorPurchaseTest, AMoveIsKeptByAPauseOnlyButAPurchaseAtOnce) {
  ASSERT_TRUE(Display(0).OnPurchased());
  Settle();
  const Vec3 bought = Display(0).transform.Position();
  Face(20);
  Settle();
  Place();
  const Vec3 moved = decorManager->sessionDecorList.at(0)->transform.Position();
  ASSERT_GT(glm::distance(moved, bought), 1);

  // Kill() ends the game without the pause that writes moves. The file still holds the position
  // written at the purchase, which is the display's.
  Kill();
  Game();
  BuildShop();
  ASSERT_EQ(decorManager->sessionDecorList.size(), 1u);
  EXPECT_THAT(decorManager->sessionDecorList[0]->transform.Position(), IsNear(bought, 0.01f))
      << "the move was never written";
  EXPECT_FLOAT_EQ(PrefsManager::playerCash, 10);
  EXPECT_FALSE(Display(0).object.IsActive());
}

TEST_F(DecorPurchaseTest, ARestartRecreatesThePlacedPiecesWhereTheyStoodAndNotThoseSoldBack) {
  ASSERT_TRUE(Display(0).OnPurchased());
  Settle();
  Face(-20);
  Settle();
  Place();
  // The table is put down before the crate is bought, so that Held() and SellHeld() now mean the
  // crate.
  const Ref<Decor> table = decorManager->sessionDecorList.at(0);
  ASSERT_TRUE(Display(1).OnPurchased());
  Settle();
  SellHeld();
  ASSERT_TRUE(Display(1).object.IsActive());
  // Moved once more after the last write: the pause keeps it.
  table->decorInteractable->OnPickedForPlacement();
  Face(15);
  Settle();
  Held().transform.SetRotation(Euler(0, 90, 0));
  Place();
  // Position and rotation are copied as values, since the table itself doesn't survive the
  // restart.
  const Vec3 tablePlace = table->transform.Position();
  const Quat tableTurn = table->transform.Rotation();

  Restart();
  Game();
  BuildShop();
  ASSERT_EQ(decorManager->sessionDecorList.size(), 1u);
  const Decor& back = *decorManager->sessionDecorList[0];
  EXPECT_EQ(back.decorName, kTable.name);
  EXPECT_EQ(back.decorData.myKey, kTable.key);
  EXPECT_THAT(back.transform.Position(), IsNear(tablePlace, 0.01f));
  // The turn from one rotation to the other must be nearly zero, which compares them without
  // matching their components one by one.
  EXPECT_LT(glm::angle(glm::inverse(back.transform.Rotation()) * tableTurn), 0.01f);
  EXPECT_FALSE(Display(0).object.IsActive());
  EXPECT_TRUE(Display(1).object.IsActive());
  // The crate brings more than it costs: 50 - 40 - 10 leaves 0, and selling it adds 12.
  EXPECT_FLOAT_EQ(PrefsManager::playerCash, 50 - 40 - 10 + 12);
}

TEST_F(DecorPurchaseTest, AMissingBlankOrBrokenFileLoadsAsNoPieces) {
  // The last text is valid JSON of the wrong shape, with a number where a record belongs, so
  // parsing succeeds and reading the record has to cope.
  for (const std::string contents : {"", "{ not json", "{\"decorDataList\": [{\"decorDataValue\": 7}]}"}) {
    Stop();
    // Written while the game is stopped, as the file is read at the start. The stream is a
    // temporary, so it is closed, and the text is on file, by the end of this statement.
    std::ofstream(TheApp().DataFolder() / "DecorSaveData.json") << contents;
    Game();
    BuildShop();
    EXPECT_TRUE(decorManager->sessionDecorList.empty()) << contents;
    EXPECT_TRUE(SavedKeys().empty()) << contents;
    TakeFaults();
  }
  // A record of a kind that the shop no longer has is left out as well.
  ASSERT_TRUE(Display(0).OnPurchased());
  Settle();
  // The shop has only the indexes 0 and 1, so 9 points to no template. The record is saved
  // explicitly because Kill() would not write the change.
  decorManager->decorDataListForSaving[0].second.decorPrefabIndexInDecorManager = 9;
  decorManager->SaveDecorDataInstantly();
  Kill();
  Game();
  BuildShop();
  EXPECT_TRUE(decorManager->sessionDecorList.empty());
}

}  // namespace
}  // namespace quillory
