#include "core/hints/Hint.h"
#include "core/hints/HintCanvas.h"
#include "core/interaction/ContinuousButtonHandler.h"
#include "core/interaction/GameplayCanvas.h"
#include "core/panels/UICanvases.h"
#include "core/prefs/PrefsManager.h"
#include "core/state/GameConstants.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "prison/carpet/CarpetInteractable.h"
#include "prison/clock/DayUICanvas.h"
#include "prison/dirt/DirtInteractable.h"
#include "prison/dirt/DirtManager.h"
#include "prison/dirt/ToiletInteractable.h"
#include "prison/energy/EnergyDisplayController.h"
#include "prison/energy/OutOfEnergyCanvas.h"
#include "prison/loot/ItemManager.h"
#include "prison/loot/ItemObject.h"
#include "prison/meals/DishInteractable.h"
#include "prison/tools/BedInteractable.h"
#include "prison/tools/ToolsManager.h"
#include "scenes/gameplay/rooms/PlayerCell.h"
#include "support/GameTest.h"

namespace quillory {
namespace {

using testing::MatchesRegex;

/// A day of digging as a player spends it, from the morning after the tutorial to the next.
class DiggingDayTest : public GameTest {
 public:
  const Vec3 mouth = Flat(kTunnelMouth.Center());
  const Vec3 byThePile{-0.5f, 0, 1.4f};

  UICanvases& Hud() { return *Game().UICanvases; }
  std::string Energy() { return Game().EnergyDisplayController->allEnergyDisplay->Text(); }
  std::string Backpack() { return Hud().backpackStatsIndicator->Text(); }
  std::string Clock() { return Hud().dayDisplayText->Text() + " " + Hud().timeDisplayText->Text(); }
  std::string Hint() { return Hud().hintCanvas->regularHint->hintText->Text(); }
  std::string Crosshair() { return Hud().mainObj->IsActive() ? Hud().indetifierTMP->Text() : ""; }
  bool CanTap() { return Game().GameplayCanvas->actionBttn->interactable; }
  bool CanDig() { return Game().GameplayCanvas->actionBttnContinuous->isOn; }
  bool IsToolShown() { return Game().ToolsManager->toolObj->IsActive() && Named("ToolRig/Arms").IsActive(); }
  DirtManager& Dirt() { return *Game().DirtManager; }

  /// What the tutorial leaves: its reward paid, and the cup under the bed.
  void BeginAfterTheTutorial() {
    PreparePreferences([](Preferences& prefs) {
      prefs.SetInt(PrefsManager::isFirstTime.key, 1);
      prefs.SetFloat(PrefsManager::playerCash.key, 10);
      prefs.SetInt(PrefsManager::currency.key, 20);
    });
    Game();
  }

  /// One press of the button, and the swing that it starts.
  void Swing() {
    HoldAction(0.2);
    Wait(0.8);
  }

  /// Takes what lies under the crosshair, if there is room for it; says whether he tried.
  bool PickUpInSight() {
    const std::string label = Crosshair();
    if (label.empty() || !CanTap()) return false;
    const std::string backpack = Backpack();
    const float cash = PrefsManager::playerCash;
    TapAction();
    Wait(0.2);
    EXPECT_THAT(label, MatchesRegex(R"(.+ \( <color=yellow>[0-9][0-9]</color> <sprite=[01]> \))"));
    const bool isCoin = label.ends_with("<sprite=1> )");
    if (Hint() == "Picked Up Item : <color=yellow>" + label.substr(0, label.find(" ( ")) + "</color>") {
      ++(isCoin ? coinsTaken : itemsTaken);
      EXPECT_EQ(PrefsManager::playerCash != cash, isCoin);
      EXPECT_EQ(Backpack() != backpack, !isCoin);
    } else {
      EXPECT_EQ(Hint(), "Backpack is <color=red>FULL</color>");
      ++refusals;
    }
    return true;
  }

  /// Digs where he looks, and picks up what turns up, until `done`.
  void DigUntil(const std::function<bool()>& done, int mostSwings = 60) {
    for (int swings = 0; !done(); ++swings) {
      ASSERT_LT(swings, mostSwings) << "at " << testing::PrintToString(Feet()) << ": " << Hint();
      if (PickUpInSight()) continue;
      ASSERT_TRUE(CanDig()) << "the button does not dig at " << testing::PrintToString(Feet()) << ": " << Hint();
      Swing();
    }
  }

  /// Digs a passage ahead, low, high and higher, and walks into it.
  void TunnelUntil(float yaw, const std::function<bool()>& done, int mostSwings = 60) {
    constexpr float kPitches[] = {45, 15, -10};
    for (int swings = 0; !done(); ++swings) {
      ASSERT_LT(swings, mostSwings) << "at " << testing::PrintToString(Feet()) << ": " << Hint();
      if (PickUpInSight()) continue;
      Face(yaw, kPitches[swings % std::size(kPitches)]);
      if (CanDig()) Swing();
      if (done()) return;
      if (swings % std::size(kPitches) == std::size(kPitches) - 1) WalkAhead(0.3);
    }
  }

  void ClimbOut() {
    constexpr int kThumb = 1;
    ASSERT_TRUE(Hud().climbBtn->object.IsActive());
    FingerDown(kThumb, Hud().climbBtn->rect.ScreenRect().Center());
    ASSERT_TRUE(WaitUntil([&] { return Feet().y > 0; }, 20)) << "stuck at " << testing::PrintToString(Feet());
    WalkAhead(0.6);
    FingerUp(kThumb);
    Wait(0.5);
  }

  /// Every handful to the toilet, round the right of the hole; says how many trips it took.
  int CarryDirtAway() {
    const Vec3 frontRight{1.15f, 0, 1.4f};
    const Vec3 right{1.42f, 0, 2.1f};
    const Vec3 backRight{1.4f, 0, 3.9f};
    int trips = 0;
    for (; Dirt().dirtInteractable->object.IsActive() && trips < 8; ++trips) {
      WalkTo(byThePile);
      LookAt(*Dirt().dirtInteractable);
      TapAction();
      EXPECT_TRUE(Dirt().dirtPileInHand->IsActive());
      EXPECT_FALSE(IsToolShown());
      WalkAlong({frontRight, right, backRight});
      LookAt(The<ToiletInteractable>());
      TapAction();
      Wait(1);
      WalkAlong({backRight, right, frontRight});
      EXPECT_FALSE(GameConstants::isDirtInHand());
      EXPECT_TRUE(IsToolShown());
    }
    return trips;
  }

  int coinsTaken = 0;
  int itemsTaken = 0;
  int refusals = 0;
};

TEST_F(DiggingDayTest, APlayerDigsFillsHisBackpackClearsUpAndSleepsIntoTheNextDay) {
  BeginAfterTheTutorial();
  EXPECT_EQ(Clock(), "01 5:00 AM");
  EXPECT_EQ(Energy(), "50 / 50");
  EXPECT_EQ(Backpack(), "0 / 5");
  EXPECT_EQ(Hud().backpackStatsIndicator->color, Color(0, 1, 0, 1));
  EXPECT_FALSE(Hud().digDepthPanel->IsActive());
  EXPECT_EQ(Game().ToolsManager->toolObj->Parent(), &GameConstants::mainDigTool.toolsHiddenPos->object);
  Wait(1);

  // The cup from under the bed.
  WalkUpTo(Game().BedInteractable->object);
  LookAt(*Game().BedInteractable);
  EXPECT_EQ(Hint(), "Take / Hide Tool");
  EXPECT_FALSE(Hud().sleepBtn->IsActive()) << "by day";
  TapAction();
  Wait(0.8);
  EXPECT_TRUE(GameConstants::IsToolInHand());
  EXPECT_TRUE(IsToolShown());

  // The carpet off the hole.
  WalkTo(mouth - kForward * 1.4f);
  LookAt(*Game().CarpetInteractable);
  EXPECT_EQ(Hint(), "Interact to roll the carpet.");
  TapAction();
  Wait(1.2);
  EXPECT_TRUE(GameConstants::isCarpetOpen.Get());
  Face(0, 60);
  Screenshot("day-carpet-open");

  // Into the hole, and down until the backpack is full.
  Face(0, 30);
  WalkAhead(0.45);
  Face(0, 85);
  ASSERT_TRUE(CanDig());
  Swing();
  EXPECT_EQ(Energy(), "49 / 50");
  EXPECT_TRUE(Dirt().dirtInteractable->object.IsActive());
  const float cash = PrefsManager::playerCash;
  DigUntil([&] { return Backpack() == "5 / 5" && PrefsManager::playerCash > cash; });
  EXPECT_GT(itemsTaken, 0);
  EXPECT_GT(coinsTaken, 0);
  EXPECT_EQ(Hud().backpackStatsIndicator->color, Color(1, 0, 0, 1));
  const Vec3 shaftBottom = Feet();
  ASSERT_TRUE(Hud().digDepthPanel->IsActive());
  EXPECT_NEAR(std::stof(Hud().heightLevelTMP->Text()), -shaftBottom.y, 0.05f);
  EXPECT_TRUE(Hud().climbBtn->object.IsActive());
  Screenshot("day-backpack-full");

  // Up the rope onto the floor of the cell, and the dirt down the toilet.
  Face(180, 0);
  ClimbOut();
  EXPECT_NEAR(Feet().y, 0, 0.02f);
  EXPECT_FALSE(Hud().digDepthPanel->IsActive());
  EXPECT_FALSE(Hud().climbBtn->object.IsActive());
  LookAt(mouth + Vec3(0, -4, 0.6f));
  Screenshot("day-shaft-from-above");
  EXPECT_GE(CarryDirtAway(), 1);
  EXPECT_FALSE(GameConstants::isDirtPresent());

  // Back down, and along until he is too tired to dig, with no room left for what he finds.
  WalkTo(mouth - kForward * 1.4f);
  Face(0, 30);
  WalkAhead(0.45);
  WalkAlong({shaftBottom});  // The shaft wanders a little on the way down.
  ASSERT_TRUE(WaitUntil([&] { return Feet().y < shaftBottom.y + 0.3f; }, 5)) << testing::PrintToString(Feet());
  TunnelUntil(90, [&] { return Hud().outOfEnergyUICanvas->IsOpen(); });
  EXPECT_GT(refusals, 0);
  EXPECT_EQ(Backpack(), "5 / 5");
  EXPECT_EQ(Energy(), "0 / 50");
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_FALSE(Game().GameplayCanvas->object.IsActive());
  Screenshot("day-out-of-energy");
  const float cashBeforeRefill = PrefsManager::playerCash;
  Press("CashRefill");
  Wait(0.7);
  EXPECT_FALSE(Hud().outOfEnergyUICanvas->IsOpen());
  EXPECT_EQ(Energy(), "50 / 50");
  EXPECT_EQ(PrefsManager::playerCash, cashBeforeRefill - 10);
  EXPECT_EQ(Time::Scale(), 1);
  Screenshot("day-tunnel");

  // Back to the shaft and up again, and the cell made tidy for the night.
  WalkAlong({shaftBottom});
  Face(180, 0);
  ClimbOut();
  EXPECT_GE(CarryDirtAway(), 1);
  EXPECT_FALSE(GameConstants::isDirtPresent());
  WalkTo(mouth - kForward * 1.4f);
  LookAt(*Game().CarpetInteractable);
  EXPECT_EQ(Hint(), "Interact to close the carpet.");
  TapAction();
  Wait(1.2);
  EXPECT_FALSE(GameConstants::isCarpetOpen.Get());
  WalkUpTo(Game().BedInteractable->object);
  LookAt(*Game().BedInteractable);
  TapAction();
  Wait(0.8);
  EXPECT_FALSE(GameConstants::IsToolInHand());
  EXPECT_FALSE(IsToolShown());

  // He waits for the night, and sleeps it away.
  Face(Facing().y + 60);
  ASSERT_TRUE(WaitUntil([&] { return !GameConstants::isDayActive; }, 24 * 60));
  EXPECT_EQ(Clock(), "01 10:00 PM");
  EXPECT_EQ(Hud().dayUICanvas->dayStatusText->Text(), "Night - time to sleep");
  LookAt(*Game().BedInteractable);
  ASSERT_TRUE(Hud().sleepBtn->IsActive());
  Screenshot("day-night");
  Press(*Hud().sleepBttn);
  Wait(0.5);
  EXPECT_TRUE(Hud().fadeCanvas->IsActive());
  Screenshot("day-sleep");
  ASSERT_TRUE(WaitUntil([&] { return !Hud().fadeCanvas->IsActive(); }, 10));
  EXPECT_EQ(Clock(), "02 5:00 AM");
  EXPECT_EQ(Hud().hintCanvas->warningHint->hintText->Text(), "NEW MORNING!");
  EXPECT_TRUE(The<DishInteractable>().object.IsActive()) << "breakfast";
  EXPECT_EQ(Backpack(), "5 / 5");
  EXPECT_EQ(Energy(), "50 / 50");
}

}  // namespace
}  // namespace quillory
