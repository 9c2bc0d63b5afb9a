#include "core/panels/UICanvases.h"
#include "core/prefs/PrefsManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "prison/decor/Decor.h"
#include "prison/decor/DecorManager.h"
#include "prison/decor/PlacementComponents.h"
#include "prison/decor/PlacementManager.h"
#include "prison/decor/PurchaseAbleDecor.h"
#include "prison/decor/PurchaseManager.h"
#include "prison/decor/PurchaseUICanvas.h"
#include "prison/decor/SellFurnitureCanvas.h"
#include "prison/guard/GuardManager.h"
#include "prison/warehouse/WarehouseManager.h"
#include "support/GameTest.h"
#include "support/LunchServed.h"

namespace quillory {
namespace {

constexpr Vec3 kInTheCell{0.3f, 0, 0.6f};

/// The warehouse is open and the guard keeps away; the player has cash for every piece.
class DecorShopTest : public GameTest {
 public:
  void SetUp() override {
    PreparePreferences([](Preferences& prefs) {
      ServeLunch(prefs);
      prefs.SetFloat(PrefsManager::playerCash.key, 500);
    });
    Game().GuardManager->isGuardOffDebug = true;
    Game().WarehouseManager->ReadyForWarehouseTesting();
  }

  PlacementManager& Placement() { return *Game().PlacementManager; }
  PurchaseAbleDecor& Display(int kind) { return *Game().PurchaseManager->reSaleableDecors.at(kind); }
  static Color Tint(const Decor& piece) { return piece.placementComponents->furnitureMeshrenderers[0]->tint; }
  bool HeldGreen() { return Placement().decor && Placement().isValid; }

  void Buy(int kind) {
    const Transform& display = Display(kind).transform;
    PlaceAt(Flat(display.Position() - display.Forward() * 1.6f) + kUp * 0.02f);
    LookAt(display.Position() + kUp * 0.3f);
    Wait(0.3);
    Press("PurchasePanel/Buy");
    Wait(0.3);
  }
};

TEST_F(DecorShopTest, EveryDisplayCanBeReachedAndOffersItsPieceAtItsPrice) {
  const std::vector<Ref<PurchaseAbleDecor>>& displays = Game().PurchaseManager->reSaleableDecors;
  ASSERT_GE(displays.size(), 10);
  for (int kind = 0; kind < std::ssize(displays); ++kind) {
    const Transform& display = Display(kind).transform;
    PlaceAt(Flat(display.Position() - display.Forward() * 1.8f) + kUp * 0.02f);
    LookAt(display.Position() + kUp * 0.2f);
    Wait(0.3);
    Screenshot(fmt::format("decor-display-{}", kind));
    const PurchaseUICanvas& panel = *Game().UICanvases->purchaseUICanvas;
    EXPECT_EQ(panel.purchaseAble_Name_Txt->Text(), Display(kind).name) << kind;
    EXPECT_EQ(panel.purchaseAble_Price_Txt->Text(), fmt::format("{}", Display(kind).price)) << kind;
  }
  EXPECT_EQ(Display(0).name, "Beach Poster");
  EXPECT_EQ(Display(0).price, 30);
}

TEST_F(DecorShopTest, ATableAndALampOnItAreBoughtCarriedInTurnedPlacedAndTheLampSoldBack) {
  Buy(1);
  ASSERT_TRUE(Placement().decor);
  Ref<Decor> table = Placement().decor;
  EXPECT_FLOAT_EQ(PrefsManager::playerCash, 440);
  EXPECT_FALSE(Display(1).object.IsActive());
  Wait(0.3);
  EXPECT_FALSE(HeldGreen()) << "the warehouse is no place for it";
  EXPECT_EQ(Tint(*table), Placement().inValidColor);
  Screenshot("decor-held-red");
  Press(*Placement().placeBttn);
  Wait(0.2);
  EXPECT_EQ(Placement().decor.Get(), table.Get()) << "a red piece is not put down";

  PlaceAt(kInTheCell, 0, 20);
  Wait(0.4);
  const float yaw = EulerAngles(table->transform.Rotation()).y;
  Press(*Placement().rotateRightBttn);
  Wait(0.7);
  EXPECT_NEAR(std::fmod(EulerAngles(table->transform.Rotation()).y - yaw + 360, 360), 90, 1);
  EXPECT_TRUE(HeldGreen());
  Screenshot("decor-held-green");
  Press(*Placement().placeBttn);
  Wait(0.3);
  EXPECT_FALSE(Placement().decor);
  EXPECT_EQ(Tint(*table), kWhite) << "a piece put down shows its own colours";
  const Vec3 tablePlace = table->transform.Position();

  Buy(2);
  ASSERT_TRUE(Placement().decor);
  Ref<Decor> lamp = Placement().decor;
  PlaceAt(kInTheCell, 0, 20);
  Wait(0.6);
  EXPECT_TRUE(HeldGreen());
  EXPECT_GT(lamp->transform.Position().y, 0.7f) << "it stands on the table top";
  EXPECT_LT(Distance(Flat(lamp->transform.Position()), Flat(tablePlace)), 0.5f);
  Press(*Placement().placeBttn);
  Wait(0.5);
  Screenshot("decor-table-and-lamp");

  LookAt(lamp->transform.Position() + kUp * 0.2f);
  Wait(0.3);
  HoldAction(1.6);
  Wait(0.3);
  ASSERT_EQ(Placement().decor.Get(), lamp.Get());
  const float cash = PrefsManager::playerCash;
  Press(*Game().UICanvases->sellFurnitureCanvas->sellBttn);
  Wait(0.6);
  Press(*Game().UICanvases->sellFurnitureCanvas->sellFurniturePanelBttn);
  Wait(1.2);
  EXPECT_FLOAT_EQ(PrefsManager::playerCash, cash + 20);
  EXPECT_FALSE(lamp);
  EXPECT_TRUE(Display(2).object.IsActive()) << "the lamp is for sale again";
}

}  // namespace
}  // namespace quillory
