#pragma once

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
#include "prison/dirt/DirtInteractable.h"
#include "prison/dirt/DirtManager.h"
#include "prison/dirt/ToiletInteractable.h"
#include "prison/energy/EnergyDisplayController.h"
#include "prison/guard/GuardManager.h"
#include "prison/loot/ItemManager.h"
#include "prison/loot/ItemObject.h"
#include "prison/tools/BedInteractable.h"
#include "prison/tools/ToolsManager.h"
#include "scenes/gameplay/rooms/PlayerCell.h"
#include "support/GameTest.h"

namespace quillory {

/// Where a player stands in his cell: beside the sale table, before the bars where the guard comes, and well inside.
inline constexpr Vec3 kByTheTable{0.5f, 0, 1.1f};
inline constexpr Vec3 kBeforeTheGuard{0.1f, 0, 0.9f};
inline constexpr Vec3 kInTheCell{-1, 0, 2};

/// The gameplay scene with a player who digs from the hole under his carpet, carries the dirt to the toilet and
/// picks up what turns up. GameTest is a virtual base, so that a scenario may also play the guards' side.
class DiggingScenario : public virtual GameTest {
 public:
  const Vec3 mouth = Flat(kTunnelMouth.Center());
  const Vec3 beforeTheHole = mouth - kForward * 1.4f;
  const Vec3 byThePile{-0.5f, 0, 1.4f};
  /// The way round the right of the hole, to the toilet.
  const Vec3 frontRight{1.15f, 0, 1.4f};
  const Vec3 right{1.42f, 0, 2.1f};
  const Vec3 backRight{1.4f, 0, 3.9f};

  UICanvases& Hud() { return *Game().UICanvases; }
  /// A player who knows the game takes the cup from under his bed, rolls the carpet up and swings down the shaft, with
  /// the guard kept away.
  void StartATunnel(int swings) {
    PreparePreferences([](Preferences& store) { store.SetInt(PrefsManager::isFirstTime.key, 1); });
    Game().GuardManager->isGuardOffDebug = true;
    UseTheBed();
    UseTheCarpet();
    StepIntoTheHole();
    FaceDownTheShaft();
    for (int swing = 0; swing < swings; ++swing) Swing();
  }
  std::string Energy() { return Game().EnergyDisplayController->allEnergyDisplay->Text(); }
  std::string Backpack() { return Hud().backpackStatsIndicator->Text(); }
  std::string Clock() { return Hud().dayDisplayText->Text() + " " + Hud().timeDisplayText->Text(); }
  std::string Hint() { return Hud().hintCanvas->regularHint->hintText->Text(); }
  std::string Crosshair() { return Hud().mainObj->IsActive() ? Hud().indetifierTMP->Text() : ""; }
  bool CanTap() { return Game().GameplayCanvas->actionBttn->interactable; }
  bool CanDig() { return Game().GameplayCanvas->actionBttnContinuous->isOn; }
  bool IsToolShown() { return Game().ToolsManager->toolObj->IsActive() && Named("ToolRig/Arms").IsActive(); }
  DirtManager& Dirt() { return *Game().DirtManager; }

  void UseTheBed() {
    WalkUpTo(Game().BedInteractable->object);
    LookAt(*Game().BedInteractable);
    TapAction();
    Wait(0.8);
  }
  void UseTheCarpet() {
    WalkTo(beforeTheHole);
    LookAt(*Game().CarpetInteractable);
    TapAction();
    Wait(1.2);
  }
  /// Into the middle of the tunnel's mouth.
  void StepIntoTheHole() {
    Face(0, 30);
    WalkAhead(0.45);
  }
  /// With his back to the far edge of the mouth, he digs a shaft that wanders off towards the near one, clear of the
  /// chest that lies buried under the far edge.
  void FaceDownTheShaft() { Face(180, 85); }
  /// Down to the bottom of the shaft, which wanders a little on the way down.
  void DropIntoTheShaft(Vec3 bottom) {
    WalkTo(beforeTheHole);
    StepIntoTheHole();
    WalkAlong({bottom});
    ASSERT_TRUE(WaitUntil([&] { return Feet().y < bottom.y + 0.3f; }, 5)) << testing::PrintToString(Feet());
  }
  void TakeAHandful() {
    WalkTo(byThePile);
    LookAt(*Dirt().dirtInteractable);
    TapAction();
  }
  void Flush() {
    WalkAlong({frontRight, right, backRight});
    LookAt(The<ToiletInteractable>());
    TapAction();
    Wait(1);
    WalkAlong({backRight, right, frontRight});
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
    const std::vector<std::pair<int, Vec3>> lying = LyingItems();
    TapAction();
    Wait(0.2);
    EXPECT_THAT(label, testing::MatchesRegex(R"(.+ \( <color=yellow>[0-9][0-9]</color> <sprite=[01]> \))"));
    const bool isCoin = label.ends_with("<sprite=1> )");
    if (Hint() == "Picked Up Item : <color=yellow>" + label.substr(0, label.find(" ( ")) + "</color>") {
      ++(isCoin ? coinsTaken : itemsTaken);
      const std::vector<std::pair<int, Vec3>> left = LyingItems();
      for (const auto& item : lying) {
        if (std::ranges::find(left, item) == left.end()) lastTaken = item;
      }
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

  /// Digs a passage ahead at each of the pitches in turn, and walks into it.
  void TunnelUntil(float yaw, const std::function<bool()>& done, std::vector<float> pitches = {45, 15, -10}) {
    constexpr int kMostSwings = 150;
    for (size_t swings = 0; !done(); ++swings) {
      ASSERT_LT(swings, kMostSwings) << "at " << testing::PrintToString(Feet()) << ": " << Hint();
      if (PickUpInSight()) continue;
      Face(yaw, pitches[swings % pitches.size()]);
      if (CanDig()) Swing();
      if (done()) return;
      if (swings % pitches.size() == pitches.size() - 1) WalkAhead(0.3);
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

  /// Every handful to the toilet; says how many trips it took.
  int CarryDirtAway() {
    int trips = 0;
    for (; Dirt().dirtInteractable->object.IsActive() && trips < 8; ++trips) {
      TakeAHandful();
      EXPECT_TRUE(Dirt().dirtPileInHand->IsActive());
      EXPECT_FALSE(IsToolShown());
      Flush();
      EXPECT_FALSE(GameConstants::isDirtInHand());
      EXPECT_TRUE(IsToolShown());
    }
    return trips;
  }

  /// Catalogue indices, and where they lie.
  std::vector<std::pair<int, Vec3>> LyingItems() {
    std::vector<std::pair<int, Vec3>> lying;
    for (const Ref<ItemObject>& item : Game().ItemManager->LyingItems()) {
      lying.emplace_back(item->Record().itemIndexToSpawn, item->transform.Position());
    }
    return lying;
  }

  int coinsTaken = 0;
  int itemsTaken = 0;
  int refusals = 0;
  std::pair<int, Vec3> lastTaken;
};

}  // namespace quillory
