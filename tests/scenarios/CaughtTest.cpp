/*
 * Arrests the player or lets him escape, leaves the panel by each way out, and checks what he
 * keeps and what he loses. LeaveEverythingOut() has to come before Arrest(), because the panel
 * stops time and hides the HUD that the setup plays with. ExpectToPlayOn() then shows that time,
 * HUD and controls are back. The facts checked are spread over PrefsManager, GameConstants, the
 * terrain and the managers of the running game.
 */
#include "core/hints/Hint.h"
#include "core/hints/HintCanvas.h"
#include "core/interaction/GameplayCanvas.h"
#include "core/interaction/InteractionManager.h"
#include "core/panels/UICanvas.h"
#include "core/panels/UICanvases.h"
#include "core/player/FPCCanvas.h"
#include "core/prefs/PrefsManager.h"
#include "core/registry/EventManager.h"
#include "core/state/GameConstants.h"
#include "engine/terrain/Terrain.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "prison/carpet/CarpetInteractable.h"
#include "prison/clock/DayManager.h"
#include "prison/dirt/DirtManager.h"
#include "prison/loot/InventoryManager.h"
#include "prison/loot/ItemManager.h"
#include "prison/outcome/CaughtUICanvas.h"
#include "prison/outcome/EscapedUICanvas.h"
#include "prison/outcome/PlaytimeTracker.h"
#include "prison/outcome/StatsInteractable.h"
#include "prison/outcome/StatsUICanvas.h"
#include "prison/tools/ToolsManager.h"
#include "support/GameTest.h"
#include "support/LayoutFaults.h"
#include "support/Reported.h"

namespace quillory {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr Vec3 kCave{-1.2f, -4, 2.7f};  ///< Under the cell.
// Serves both as the brush size and as the distance from the centre to the point on the cave's
// wall where the item spawns.
constexpr float kCaveRadius = 1.5f;

class CaughtTest : public GameTest {
 public:
  CaughtUICanvas& Caught() { return *Game().UICanvases->caughtUICanvas; }
  Terrain& Earth() { return *Game().ItemManager->earth; }

  /// What the guard's arrest does before and as it opens the panel.
  void Arrest(CaughtReason reason) {
    Game();
    PrefsManager::isPlayerArrested = 1;
    // Set before the panel is initialised and opened, since its text and picture follow from the
    // reason.
    GameConstants::caughtReason = reason;
    Game().InteractionManager->ResetAndOffRaycast();
    Caught().Init();
    Game().UICanvases->NewCanvasState(*Caught().uiCanvas, true, true, false);
    Wait(0.6);
  }

  /// A cave with an item lying in it, the carpet open, dirt in the hands and on the floor, and the tool out.
  void LeaveEverythingOut() {
    Game();
    PrefsManager::isFirstTime = 1;
    Earth().Edit({.brush = {.position = kCave, .size = kCaveRadius}});
    // Each layer is given the same single item, so the spawn does not depend on which layer the
    // cave lies in.
    for (LayerData& layer : Game().ItemManager->layerData)
      layer.itemsToSpawn = {Game().ItemManager->itemScriptables[0]};
    GameConstants::mainDigTool.maxDig = 0;
    EventManager::CheckItemSpawn(kCave + kForward * kCaveRadius);
    Frames();
    // The item is entered in the inventory while it also stays lying in the cave. One setup can
    // then show that what is carried survives and that what lies in a lost tunnel does not.
    Game().InventoryManager->AssignInventoryDataKVPValue(*Game().ItemManager->LyingItems().at(0));
    Game().CarpetInteractable->OpenCarpet();
    for (int i = 0; i < 3; ++i) EventManager::UseTool();
    EventManager::TakeDirt();
    GameConstants::SetToolInHand(1);
    Game().ToolsManager->CheckTool(false);
    PlaceAt({0.9f, 0, 3.9f}, 120);
    Wait(1.5);
    // These guard the later checks: had the cave, the item or the dirt never been there, finding
    // them gone afterwards would prove nothing.
    ASSERT_FALSE(Earth().IsSolid(kCave));
    ASSERT_FALSE(Game().ItemManager->LyingItems().empty());
    ASSERT_TRUE(GameConstants::isDirtPresent());
  }

  bool IsHudShown() {
    const UICanvases& canvases = *Game().UICanvases;
    return canvases.gameplayCanvas->object.IsActive() && canvases.fpcCanvas->object.IsActive() &&
           canvases.topBarCanvas->IsActive();
  }

  /// Walks, looks round and reads the stats board, as a free man in his cell.
  void ExpectToPlayOn() {
    Wait(1);
    EXPECT_TRUE(IsHudShown());
    EXPECT_EQ(Time::Scale(), 1);
    // Read before the walk, so that a later time at the board shows the day moving on again.
    const float clock = Game().DayManager->timeOfDay;
    WalkTo({-0.6f, 0, 3.2f});
    LookAt(*Game().StatsInteractable);
    TapAction();
    Wait(0.6);
    EXPECT_GT(Game().DayManager->timeOfDay, clock);
    EXPECT_TRUE(Game().UICanvases->statsUICanvas->IsOpen());
    // Leaves no panel open, so that the caller can go on to its next case.
    Press(*Game().UICanvases->statsUICanvas->closeBtn);
    Wait(0.6);
  }
};

TEST_F(CaughtTest, ThePanelNamesEachReasonAndANoneLeavesTheLastOneShowing) {
  // The order matters. The last case, None, expects the NotInCell text and picture only because
  // NotInCell is the case before it.
  const struct {
    CaughtReason reason;
    const CaughtReasonData& shown;
  } cases[] = {{CaughtReason::CarpetOpen, Caught().caughtRD_CarpetOpen},
               {CaughtReason::DirtPresent, Caught().caughtRD_DirtPresent},
               {CaughtReason::ToolInHand, Caught().caughtRD_ToolInHand},
               {CaughtReason::NotInCell, Caught().caughtRD_NotInCell},
               {CaughtReason::None, Caught().caughtRD_NotInCell}};
  // The panel is not closed between rounds. Each arrest fills and opens it again over the last,
  // which is what lets None inherit what was shown.
  for (const auto& [reason, shown] : cases) {
    SCOPED_TRACE(NameOf(reason));
    Arrest(reason);
    EXPECT_EQ(Caught().caughtReasonTxt->Text(), shown.instStr);
    EXPECT_EQ(Caught().caughtReasonImg->sprite.texture, shown.caughtSprite.texture);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(IsHudShown());
    Screenshot(fmt::format("caught-{}", NameOf(reason)));
  }
  // Without this, the comparison above would also pass if both the panel and its data held empty
  // text.
  EXPECT_THAT(Caught().caughtRD_CarpetOpen.instStr, Not(IsEmpty()));
  EXPECT_THAT(DesignEvents(), Contains("ArrestedPanel_Shown"));
  // With a height of 720 these widths give the shapes 4:3, 16:9 and 7:3.
  for (const int width : {960, 1280, 1680}) {
    SetScreenSize({width, 720});
    Wait(0.2);
    EXPECT_THAT(LayoutFaults(), IsEmpty()) << width;
    if (width == 960) Screenshot("caught-4x3");
  }
}

TEST_F(CaughtTest, KeepingTheTunnelTakesExactlyItsPriceAndIsRefusedWithoutIt) {
  LeaveEverythingOut();
  Arrest(CaughtReason::CarpetOpen);
  const auto cost = static_cast<float>(Caught().keepProgressCashCost);
  ASSERT_GT(cost, 0);
  // Half a unit short is refused and leaves cash, panel and stopped time as they were, so the same
  // button can be pressed again. Exactly the price is accepted and leaves 0.
  PrefsManager::playerCash = cost - 0.5f;
  Press("KeepForCash");
  Wait(0.6);
  EXPECT_EQ(Game().UICanvases->hintCanvas->topHint->hintText->Text(), "Not Enough Cash!");
  EXPECT_TRUE(Caught().IsOpen());
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(PrefsManager::playerCash, cost - 0.5f);

  PrefsManager::playerCash = cost;
  Press("KeepForCash");
  Wait(0.6);
  EXPECT_EQ(PrefsManager::playerCash, 0);
  EXPECT_FALSE(Caught().IsOpen());
  EXPECT_FALSE(Earth().IsSolid(kCave));
  EXPECT_THAT(AttributionEvents(),
              Contains(HasSubstr(fmt::format("amount={} asset=Cash source=KeepProgressCost", cost))));
  EXPECT_THAT(DesignEvents(), Contains("ArrestedPanel_KeepProgress_Cash"));
}

TEST_F(CaughtTest, EachEndingResetsThePlayerAndLosesOnlyWhatItShould) {
  enum class Ending { Cash, Ad, CloseCaught, CloseEscaped };
  // Paying and watching the ad keep the tunnel, and closing either panel loses it. Only the escape
  // also starts the playtime anew. Cash alone differs between the first two rows: 40 becomes 15
  // after paying and stays 40 after the ad.
  const struct {
    Ending ending;
    float cashSpent;
    bool keepsTunnel;
    bool keepsPlaytime;
    const char* event;
  } cases[] = {{Ending::Cash, 25, true, true, "ArrestedPanel_KeepProgress_Cash"},
               {Ending::Ad, 0, true, true, "ArrestedPanel_KeepProgress_Ad"},
               {Ending::CloseCaught, 0, false, true, "ArrestedPanel_Closed"},
               {Ending::CloseEscaped, 0, false, false, "EscapedPanel_Closed"}};
  for (const auto& [ending, cashSpent, keepsTunnel, keepsPlaytime, event] : cases) {
    SCOPED_TRACE(event);
    Restart();
    LeaveEverythingOut();
    PrefsManager::playerCash = 40;
    PrefsManager::currency = 12;
    PrefsManager::currentDay = 3;
    // The playtime is held in two places, the static value and the running tracker, and both are
    // set so that they agree.
    PlaytimeTracker::escapePlayTime = 500;
    Game().PlaytimeTracker->totalPlayTime = 500;
    const auto carried = Game().InventoryManager->Contents().size();
    ASSERT_GE(carried, 1);
    if (ending == Ending::CloseEscaped) {
      Game().UICanvases->escapedUICanvas->Init();
      Game().UICanvases->NewCanvasState(*Game().UICanvases->escapedUICanvas->uiCanvas, true, true, false);
      Wait(0.6);
      Press(*Game().UICanvases->escapedUICanvas->closeBtn);
    } else {
      Arrest(CaughtReason::DirtPresent);
      if (ending == Ending::Cash) Press("KeepForCash");
      // Calls the reward handler directly, as if the ad had been watched to its end.
      if (ending == Ending::Ad) Caught().OnKeepPlayerProgressRewardClaimed();
      if (ending == Ending::CloseCaught) Press("CaughtPanel/Close");
    }
    // Read straight after the panel is left. The 0.6 seconds that follow may move the clock by no
    // more than 0.05, so an ending that jumped to another hour would show.
    const float clock = Game().DayManager->timeOfDay;
    Wait(0.6);

    EXPECT_EQ(PrefsManager::playerCash, 40 - cashSpent);
    EXPECT_EQ(PrefsManager::currency, 12);
    EXPECT_EQ(PrefsManager::currentDay, 3);
    EXPECT_NEAR(Game().DayManager->timeOfDay, clock, 0.05f);
    EXPECT_EQ(Game().InventoryManager->Contents().size(), carried);
    EXPECT_EQ(PrefsManager::isPlayerArrested, 0);
    EXPECT_TRUE(Game().CarpetInteractable->isCarpetClose);
    EXPECT_FALSE(GameConstants::isDirtPresent());
    EXPECT_FALSE(GameConstants::IsToolInHand());
    // The default position lies 0.85 above the feet, so it is lowered by that much before the two
    // are compared.
    EXPECT_THAT(Feet(), IsNear(Game().PlayerController->playerDefaultPos->Position() + kDown * 0.85f, 0.05f));
    // A lost tunnel is filled with earth again, and the items lying in it go too.
    EXPECT_EQ(Earth().IsSolid(kCave), !keepsTunnel);
    EXPECT_EQ(Game().ItemManager->LyingItems().empty(), !keepsTunnel);
    // The counter may keep running, so a threshold is used: above 400 it is still the 500 set
    // earlier, below it the count has begun anew.
    EXPECT_EQ(PlaytimeTracker::escapePlayTime > 400, keepsPlaytime);
    EXPECT_THAT(DesignEvents(), Contains(event));
    ExpectToPlayOn();
  }
}

}  // namespace
}  // namespace quillory
