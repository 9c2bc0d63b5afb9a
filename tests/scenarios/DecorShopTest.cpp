/*
 * Follows furniture from the warehouse display into the cell: bought, held, refused or accepted at
 * a place, put down, moved, sold, and brought back after a restart. Buy leaves the new piece in
 * the player's hands, and from then on the tests move it by moving the player and his view.
 * PlacementManager holds the piece and says whether its place is valid, while the preferences
 * carry cash and guard time. Each test therefore waits a few tenths of a second after a move
 * before it reads the result.
 */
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
#include "prison/guard/GuardRules.h"
#include "prison/guard/GuardTimer.h"
#include "prison/warehouse/WarehouseManager.h"
#include "scenes/gameplay/rooms/CellShell.h"
#include "support/GameTest.h"
#include "support/LunchServed.h"

namespace quillory {
namespace {

constexpr Vec3 kInTheCell{0.3f, 0, 0.6f};
constexpr Vec3 kByTheBunk{0.1f, 0, 4.1f};
constexpr Vec3 kBeforeTheBackWall{-1.55f, 0, 2.7f};    ///< Facing the end of the bunk.
constexpr Vec3 kOverTheBunk{-1.6f, 2.1f, kCellDepth};  ///< On the back wall.

/// The warehouse is open and the guard keeps away; the player has cash for every piece.
class DecorShopTest : public GameTest {
 public:
  // The preferences come before the first Game(), which starts from them; the guard and the
  // warehouse are then set on the running game.
  void SetUp() override {
    PreparePreferences([](Preferences& prefs) {
      ServeLunch(prefs);
      prefs.SetFloat(PrefsManager::playerCash.key, 500);
    });
    Game().GuardManager->isGuardOffDebug = true;
    Game().WarehouseManager->ReadyForWarehouseTesting();
    Wait(1);  // The interaction ray comes on a second after the start; a piece held before then would not stop it.
  }

  PlacementManager& Placement() { return *Game().PlacementManager; }
  PurchaseAbleDecor& Display(int kind) { return *Game().PurchaseManager->reSaleableDecors.at(kind); }
  // Reads the first renderer of the piece, whose tint shows whether the place is accepted.
  static Color Tint(const Decor& piece) { return piece.placementComponents->furnitureMeshrenderers[0]->tint; }
  // False with empty hands too, so EXPECT_FALSE on it needs an earlier check that a piece is held.
  bool HeldGreen() { return Placement().decor && Placement().isValid; }

  // Stands 1.6 back from the display along its forward axis, looks at it until the panel offers
  // it, and buys. The player must have free hands; callers assert that the piece has arrived in
  // them.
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
  // Keeps the loop from passing on an empty or shortened list.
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

TEST_F(DecorShopTest, ATableAndALampOnItAreBoughtKeptOffTheBunkTurnedPlacedMovedAndTheLampSoldBack) {
  // A copy taken before any purchase. The later expectations count from it: 40 more with the
  // table, 65 with the lamp as well, and 40 again once the lamp is sold.
  const int guardTime = PrefsManager::guardReturnTime;
  Buy(1);
  ASSERT_TRUE(Placement().decor);
  Ref<Decor> table = Placement().decor;
  // 500 less the table's price of 60.
  EXPECT_FLOAT_EQ(PrefsManager::playerCash, 440);
  EXPECT_EQ(PrefsManager::guardReturnTime, guardTime + 40) << "the guard stays away longer";
  // A piece that has been sold leaves its display.
  EXPECT_FALSE(Display(1).object.IsActiveSelf());
  Wait(0.3);
  EXPECT_FALSE(HeldGreen()) << "the warehouse is no place for it";
  EXPECT_EQ(Tint(*table), Placement().inValidColor);
  Screenshot("decor-held-red");
  Press(*Placement().placeBttn);
  Wait(0.2);
  // The press must change nothing: the same table is still in hand.
  EXPECT_EQ(Placement().decor.Get(), table.Get()) << "a red piece is not put down";

  PlaceAt(kByTheBunk, -90, 25);
  Wait(0.4);
  // The two bounds pin the table between -1.7 and -1.3, so the refusal below is due to the bunk
  // and not to a place outside the cell.
  EXPECT_LT(table->transform.Position().x, -1.3f) << "it stands over the bunk";
  EXPECT_GT(table->transform.Position().x, -1.7f) << "and inside the cell";
  EXPECT_FALSE(HeldGreen()) << "it may not stand on the bunk";
  EXPECT_TRUE(Placement().cellFixedOffLimitGrid->IsActive());
  EXPECT_TRUE(Placement().placePreviewCam->IsActive());
  Screenshot("decor-over-the-bunk");

  PlaceAt(kInTheCell, 0, 20);
  Wait(0.4);
  const float yaw = EulerAngles(table->transform.Rotation()).y;
  Press(*Placement().rotateRightBttn);
  Wait(0.7);
  // Adding 360 before fmod keeps the difference positive over the full turn: from 300 to 30
  // degrees it is -270 + 360 = 90.
  EXPECT_NEAR(std::fmod(EulerAngles(table->transform.Rotation()).y - yaw + 360, 360), 90, 1);
  EXPECT_TRUE(HeldGreen());
  Screenshot("decor-held-green");
  Press(*Placement().placeBttn);
  Wait(0.3);
  EXPECT_FALSE(Placement().decor);
  EXPECT_FALSE(Placement().cellFixedOffLimitGrid->IsActive());
  EXPECT_FALSE(Placement().placePreviewCam->IsActive());
  EXPECT_EQ(Tint(*table), kWhite) << "a piece put down shows its own colours";
  // Kept as a value, because the table moves later: the lamp is compared with it first, then the
  // table's new place.
  const Vec3 tablePlace = table->transform.Position();

  Buy(2);
  ASSERT_TRUE(Placement().decor);
  Ref<Decor> lamp = Placement().decor;
  EXPECT_EQ(PrefsManager::guardReturnTime, guardTime + 40 + 25);
  PlaceAt(kInTheCell, 0, 20);
  Wait(0.6);
  EXPECT_TRUE(HeldGreen());
  // A lamp on the floor would be near 0, so this height shows that the table top carries it.
  EXPECT_GT(lamp->transform.Position().y, 0.7f) << "it stands on the table top";
  EXPECT_LT(Distance(Flat(lamp->transform.Position()), Flat(tablePlace)), 0.5f);
  Press(*Placement().placeBttn);
  Wait(0.5);
  Screenshot("decor-table-and-lamp");

  // The table moves on; the lamp that stood on it drops to the floor.
  PlaceAt(kInTheCell, 0, 20);
  // Aims beside the middle of the table, where the lamp stands close by. The ASSERT after the hold
  // makes sure that the table was picked and not the lamp.
  LookAt(table->transform.Position() + Vec3(0.3f, 0.4f, 0));
  Wait(0.3);
  HoldAction(1.6);
  Wait(0.3);
  ASSERT_EQ(Placement().decor.Get(), table.Get());
  PlaceAt(kInTheCell + kRight * 0.6f, 0, 45);
  Wait(0.6);
  ASSERT_TRUE(HeldGreen());
  Press(*Placement().placeBttn);
  Wait(0.3);
  EXPECT_GT(Distance(table->transform.Position(), tablePlace), 0.3f);
  // Nothing holds the lamp up once the table is gone from under it, so it must end on the floor
  // and not hang at the old height.
  EXPECT_NEAR(lamp->transform.Position().y, 0, 0.01f);

  LookAt(lamp->transform.Position() + kUp * 0.2f);
  Wait(0.3);
  HoldAction(1.6);
  Wait(0.3);
  ASSERT_EQ(Placement().decor.Get(), lamp.Get());
  // A copy from just before the sale, so the check below sees the lamp's 20 alone.
  const float cash = PrefsManager::playerCash;
  Press(*Game().UICanvases->sellFurnitureCanvas->sellBttn);
  Wait(0.6);
  Press(*Game().UICanvases->sellFurnitureCanvas->sellFurniturePanelBttn);
  Wait(1.2);
  EXPECT_FLOAT_EQ(PrefsManager::playerCash, cash + 20);
  EXPECT_EQ(PrefsManager::guardReturnTime, guardTime + 40) << "the lamp's time is given back";
  EXPECT_FALSE(lamp);
  EXPECT_TRUE(Display(2).object.IsActiveSelf()) << "the lamp is for sale again, once the warehouse is open";
}

// Runs through three starts of the game. The place on the wall is kept as a plain vector, which
// outlives them, while references to pieces and managers are fetched again after each start.
TEST_F(DecorShopTest, APosterHangsOnTheWallInViewComesBackAfterARestartAndAnArrestPutsItBack) {
  Buy(0);
  ASSERT_TRUE(Placement().decor);
  Ref<Decor> poster = Placement().decor;
  PlaceAt({0, 0, 2.45f}, -90, 0);
  Wait(0.4);
  EXPECT_FALSE(HeldGreen()) << "the old poster has that wall";
  PlaceAt(kBeforeTheBackWall, 0, 10);
  Wait(0.4);
  EXPECT_FALSE(HeldGreen()) << "the end of the bunk is no wall";
  // Steps to 0.6 + 3.3 = 3.9 along the cell, close to the back wall, and looks up over the bunk.
  PlaceAt(kInTheCell + kForward * 3.3f);
  LookAt(kOverTheBunk);
  Wait(0.4);
  EXPECT_TRUE(HeldGreen());
  EXPECT_TRUE(Placement().posterConfinementGO->IsActive());
  const Vec3 onWall = poster->transform.Position();
  // The wall stands at kCellDepth, and the poster hangs in front of it by the gap, not in the wall
  // itself.
  EXPECT_NEAR(onWall.z, kCellDepth - Placement().posterWallGap, 0.01f) << "flat on the back wall";
  EXPECT_NEAR(EulerAngles(poster->transform.Rotation()).y, 0, 0.5f) << "facing into the cell";
  EXPECT_GT(onWall.y, 1.5f);
  Screenshot("decor-poster-on-the-wall");
  Press(*Placement().placeBttn);
  Wait(0.3);
  ASSERT_FALSE(Placement().decor);
  EXPECT_FALSE(Placement().posterConfinementGO->IsActive());

  Restart();
  ASSERT_EQ(Game().DecorManager->sessionDecorList.size(), 1);
  // The old reference belonged to the game before the restart, so the poster is taken from the new
  // list.
  poster = Game().DecorManager->sessionDecorList[0];
  EXPECT_LT(Distance(poster->transform.Position(), onWall), 0.001f) << "it is back where it hung";
  EXPECT_FALSE(Display(0).object.IsActiveSelf()) << "it is still sold";

  // The next start is on a morning, when the guard makes his rounds.
  PreparePreferences([](Preferences& prefs) {
    prefs.SetFloat(PrefsManager::timeOfDay.key, 9);
    prefs.SetInt(PrefsManager::isLunchActive.key, 0);
  });
  ASSERT_EQ(Game().DecorManager->sessionDecorList.size(), 1);
  poster = Game().DecorManager->sessionDecorList[0];

  // Being moved when the guard comes to arrest the player, it goes back to its wall.
  GuardManager& guard = *Game().GuardManager;
  // The timer must be running before its remaining time is cut short below. The guard was held off
  // in SetUp, but that is not repeated after the restarts.
  ASSERT_TRUE(WaitUntil([&] { return guard.guardTimer->isWorking; }, 2));
  PlaceAt(kInTheCell + kForward * 3.3f);
  LookAt(onWall);
  Wait(0.3);
  HoldAction(1.6);
  Wait(0.3);
  ASSERT_EQ(Placement().decor.Get(), poster.Get());
  // Turning away drags the held poster off its place; without that, finding it there after the
  // arrest would prove nothing.
  Face(40, -5);
  Wait(0.3);
  EXPECT_GT(Distance(poster->transform.Position(), onWall), 0.5f);
  // Dirt on the player's hands gives the guard a reason to arrest him, and the shortened timer
  // brings him soon.
  PrefsManager::currentDirtSize = 0.4f;
  guard.guardTimer->remainingTime = HoursOf(0.5f);
  ASSERT_TRUE(WaitUntil([&] { return PrefsManager::isPlayerArrested == 1; }, 30));
  Wait(0.2);
  EXPECT_FALSE(Placement().decor);
  // The arrest must take the piece out of the hands and put it back exactly, within a thousandth,
  // not leave it where it was being held.
  EXPECT_LT(Distance(poster->transform.Position(), onWall), 0.001f);
  EXPECT_FALSE(Placement().placeBttn->object.IsActive());
}

}  // namespace
}  // namespace quillory
