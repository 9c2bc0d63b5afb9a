/*
 * Follows the chest in the tunnel from its discovery to the opening of the warehouse. The fixture
 * starts the game at the chest's objective and can dig a shaft past the chest, dig it free and
 * open it, which have to happen in that order. Opening it stops the game's time, hides the HUD and
 * plays a cutscene of the shutter that ends in a panel, and closing the panel gives all of this
 * back. Later tests skip the digging and check how the shutter follows the player in and out of
 * his cell, and how the debug entries wrap round.
 */
#include "core/hints/Hint.h"
#include "core/hints/HintCanvas.h"
#include "core/interaction/GameplayCanvas.h"
#include "core/interaction/InteractionManager.h"
#include "core/panels/UICanvas.h"
#include "core/panels/UICanvases.h"
#include "core/prefs/PrefsManager.h"
#include "core/state/GameConstants.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsQuality.h"
#include "engine/render/Renderer.h"
#include "engine/terrain/Terrain.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"
#include "prison/tools/ToolsManager.h"
#include "prison/warehouse/TreasureBoxInteractable.h"
#include "prison/warehouse/WarehouseCanvasUI.h"
#include "prison/warehouse/WarehouseManager.h"
#include "scenes/gameplay/rooms/Corridor.h"
#include "scenes/gameplay/rooms/PlayerCell.h"
#include "scenes/gameplay/rooms/Warehouse.h"
#include "scenes/gameplay/tables/ObjectiveTable.h"
#include "scenes/gameplay/tunnel/TreasureBox.h"
#include "support/GameTest.h"
#include "support/LayoutFaults.h"

namespace quillory {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec3 kInTheCorridor{0.8f, 0, -2.6f};
constexpr Vec3 kInTheCell{0.5f, 0, 1};

/// At the objective that brings the chest out.
class WarehouseTest : public GameTest {
 public:
  // Written in the constructor, before any test asks for the game, so that the game starts at this
  // objective.
  WarehouseTest() {
    PreparePreferences(
        [](Preferences& store) { store.SetInt(PrefsManager::currentObjective.key, kTreasureBoxObjective); });
  }

  WarehouseManager& Warehouse() { return *Game().WarehouseManager; }
  TreasureBoxInteractable& Chest() { return *Warehouse().treasureBoxInteractable; }
  UICanvases& Canvases() { return *Game().UICanvases; }
  std::string HintText() { return Canvases().hintCanvas->regularHint->hintText->Text(); }
  // 0 when the shutter is shut and kShutterLift when it is fully up.
  float ShutterHeight() { return Warehouse().warehouseDoorAnim->transform.Position().y; }
  bool IsStockOut() { return Warehouse().wareHouseItems.at(0)->IsActive(); }
  bool IsPanelOpen() { return Canvases().warehouseCanvasUI->uiCanvas->object.IsActive(); }
  // Shown means that all of it is there: one canvas left disabled is enough to make this false.
  bool IsHudShown() {
    return Game().GameplayCanvas->object.IsActive() &&
           std::ranges::all_of(Canvases().canvasesToTurnOffOn,
                               [](const Ref<Canvas>& canvas) { return canvas->IsEnabled(); });
  }
  bool IsCutsceneLive() { return Camera::Live() == Warehouse().cameraObj->Find<Camera>(); }

  void Carve(Vec3 place, float radius) { The<Terrain>().Edit({.brush = {.position = place, .size = radius}}); }

  /// As a player with the first tool leaves it, down past the chest, and he stands at its foot looking at it.
  void DigShaftPastTheChest() {
    const Vec3 mouth = Flat(kTunnelMouth.Center());
    const float floor = kTreasureBoxPlace.y - 1;
    // Overlapping cuts of 0.6 m in radius, one every 0.2 m, make a continuous shaft that ends more
    // than a metre below the chest's place.
    for (float y = 0; y > floor; y -= 0.2f) Carve(mouth + kUp * (y - 0.3f), 0.6f);
    PlaceAt({mouth.x, floor - 0.3f, mouth.z - 0.25f});
    // Time for the earth to be rebuilt and for the player to settle on the floor of the shaft
    // before he looks up at the chest.
    Wait(1.5);
    LookAt(Chest());
  }
  /// A hollow all round it, as wide as a player can dig it from the shaft.
  void DigTheChestFree() {
    Carve(kTreasureBoxPlace, 1.1f);
    Wait(1.2);
  }
  // The chest must be free before the tap, since it refuses to open while earth is round it.
  void OpenTheChest() {
    DigShaftPastTheChest();
    DigTheChestFree();
    LookAt(Chest());
    TapAction();
  }
};

TEST_F(WarehouseTest, AChestInTheShaftWallRefusesUntilTheEarthRoundItIsDugAway) {
  DigShaftPastTheChest();
  // The chest is within 1.5 m of the eyes, so distance is not what keeps it shut.
  EXPECT_LT(Distance(Player().playerCamRoot->Position(), kTreasureBoxPlace), 1.5f);
  EXPECT_FALSE(Chest().isUnearthed);
  EXPECT_EQ(HintText(), Chest().unEarthStr);
  Screenshot("chest-in-shaft-wall");

  // A refused tap must leave no trace: the state is not saved, the lid does not move and the
  // game's time runs on.
  TapAction();
  Wait(0.5);
  EXPECT_EQ(PrefsManager::isTreasureState, 0);
  EXPECT_EQ(Chest().anim->GetFloat("isOpen"), 0);
  EXPECT_EQ(HintText(), Chest().unEarthStr);
  EXPECT_EQ(Time::Scale(), 1);

  // The player is not turned again after this, so the hint has to follow the chest's state by
  // itself.
  DigTheChestFree();
  EXPECT_TRUE(Chest().isUnearthed);
  EXPECT_EQ(HintText(), Chest().afterClearStr) << "the hint changes under the player's look";
  Screenshot("chest-dug-free");
}

TEST_F(WarehouseTest, TheOpenedChestStopsTheGameToShowTheShutterRollUpAndThePanelGivesTheGameBack) {
  // With a tool in hand its camera is drawn over the view, which gives the cutscene something to
  // switch off and the panel something to restore.
  Game().ToolsManager->TakeUpgradedToolInHand();
  OpenTheChest();
  // The game's time stands still from here until the panel is closed, so the chest, the camera and
  // the shutter have to move without it.
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(PrefsManager::isTreasureState, 1);
  EXPECT_FALSE(Game().InteractionManager->castRay);
  EXPECT_FALSE(IsHudShown());
  Wait(1);
  Screenshot("chest-open");

  Wait(1.2);
  EXPECT_FALSE(Warehouse().treasureBoxObj->IsActive());
  EXPECT_TRUE(IsCutsceneLive());
  EXPECT_THAT(Camera::Overlays(), IsEmpty()) << "the tool in hand is drawn over the corridor";
  EXPECT_TRUE(IsStockOut());
  EXPECT_EQ(ShutterHeight(), 0);
  Wait(1.9);
  // Caught between a fifth and four fifths of the lift, which shows that the shutter rolls up
  // instead of jumping open.
  EXPECT_GT(ShutterHeight(), 0.2f * kShutterLift);
  EXPECT_LT(ShutterHeight(), 0.8f * kShutterLift);
  Screenshot("cutscene-shutter-rolling");

  // The panel may come only once the shutter is all the way up, as the check of the height right
  // after it demands.
  ASSERT_TRUE(WaitUntil([&] { return IsPanelOpen(); }, 1.5));
  EXPECT_NEAR(ShutterHeight(), kShutterLift, 0.01f);
  EXPECT_EQ(Time::Scale(), 0);
  Wait(0.6);
  for (const int width : {1280, 960}) {
    SetScreenSize({width, 720});
    Frames();
    Screenshot(fmt::format("warehouse-panel-{}", width));
    EXPECT_THAT(LayoutFaults(), IsEmpty()) << width;
  }

  Press("WarehousePanel/Close");
  Wait(0.7);
  EXPECT_FALSE(IsPanelOpen());
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(IsHudShown());
  EXPECT_TRUE(Game().InteractionManager->castRay);
  EXPECT_FALSE(Warehouse().cameraObj->IsActive());
  EXPECT_EQ(Camera::Live(), Player().playerCam.Get());
  EXPECT_THAT(Camera::Overlays(), ElementsAre(Player().toolsCam.Get()));

  // The opened state is saved, so the restarted game has to leave the chest out.
  Restart();
  Wait(0.5);
  EXPECT_EQ(PrefsManager::isTreasureState, 1);
  EXPECT_FALSE(Warehouse().treasureBoxObj->IsActive()) << "an opened chest does not come back shut";
}

TEST_F(WarehouseTest, TheWarehouseOpensOutsideTheCellOnlyOnceTheChestIsOpened) {
  PlaceAt(kInTheCorridor, 180);
  Wait(3);
  EXPECT_EQ(ShutterHeight(), 0);
  EXPECT_FALSE(IsStockOut());

  // Stands in for digging out and opening the chest. The player is put in his cell straight after
  // it, and there the shutter must stay down.
  Warehouse().ReadyForWarehouseTesting();
  PlaceAt(kInTheCell);  // Where a player stands who has just opened the chest.
  Wait(1);
  EXPECT_EQ(ShutterHeight(), 0);
  // Twice, because the shutter has to follow the player each time he leaves and returns, and not
  // only the first time.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    PlaceAt(kInTheCorridor, 180);
    // The warehouse looks for the player at intervals, so the shutter may start as late as one
    // interval after he has moved. The 0.05 s is margin.
    EXPECT_TRUE(WaitUntil([&] { return ShutterHeight() > 0; }, Warehouse().updateInterval + 0.05));
    EXPECT_TRUE(IsStockOut());
    Wait(2.2);
    EXPECT_NEAR(ShutterHeight(), kShutterLift, 0.01f);
    if (round == 0) {
      Screenshot("warehouse-open-from-corridor");
      // The stock is not static, so each piece is drawn on its own.
      for (const auto& [tier, budget] : {std::pair{GraphicsQuality::Low, RenderStats{150, 100'000}},
                                         std::pair{GraphicsQuality::High, RenderStats{300, 200'000}}}) {
        graphicsQuality = tier;
        TheRenderer().Capture();  // The first picture also draws the shadows anew.
        TheRenderer().Capture();
        const RenderStats cost = TheRenderer().Stats();
        EXPECT_LE(cost.drawCalls, budget.drawCalls);
        EXPECT_LE(cost.triangles, budget.triangles);
      }
    }

    PlaceAt(kInTheCell);
    // Waits only until the shutter has begun to fall. The stock must be gone by then, and the
    // shutter is given another 1.7 s to reach the floor.
    EXPECT_TRUE(WaitUntil([&] { return ShutterHeight() < kShutterLift; }, Warehouse().updateInterval + 0.05));
    EXPECT_FALSE(IsStockOut());
    Wait(1.7);
    EXPECT_EQ(ShutterHeight(), 0);
  }
}

TEST_F(WarehouseTest, TheDebugEntriesGoRoundTheCommodesAndTheTools) {
  Game();
  // 4 is the last commode, so the first call wraps to 0 and the second shows a plain step to 1.
  PrefsManager::SetSkinType(SkinType::Commode, 4);
  Warehouse().ShuffleUpdateCommode();
  EXPECT_EQ(PrefsManager::GetSkinType(SkinType::Commode), 0);
  Warehouse().ShuffleUpdateCommode();
  EXPECT_EQ(PrefsManager::GetSkinType(SkinType::Commode), 1);

  const int last = static_cast<int>(Game().ToolsManager->toolsLevels.size()) - 1;
  // One below the last tool, so that the first call is a plain step and the second wraps to 0. The
  // number of tools is read from the manager, which keeps this right when tools are added.
  PrefsManager::currentTool = last - 1;
  Warehouse().ShuffleUpdateTool();
  EXPECT_EQ(PrefsManager::currentTool, last);
  Warehouse().ShuffleUpdateTool();
  EXPECT_EQ(PrefsManager::currentTool, 0);
  EXPECT_TRUE(GameConstants::IsToolInHand());
}

}  // namespace
}  // namespace quillory
