/*
 * Drives the carpet and the climbing rope the way a player does, by looking, tapping and holding a
 * finger on the screen, while shafts are cut straight into the terrain. Both halves meet at one
 * point, the floor-level centre of the tunnel mouth, where shafts are dug and the player is
 * dropped. Progress is kept in GameConstants and PrefsManager, so Restart() in the middle of a
 * test shows what survives a reload.
 */
#include <gtest/gtest.h>

#include "art/furniture/RollingCarpet.h"
#include "core/hints/Hint.h"
#include "core/hints/HintCanvas.h"
#include "core/panels/UICanvases.h"
#include "core/prefs/PrefsManager.h"
#include "core/state/GameConstants.h"
#include "engine/terrain/Terrain.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "prison/carpet/CarpetInteractable.h"
#include "prison/climbing/ClimbManager.h"
#include "scenes/gameplay/rooms/PlayerCell.h"
#include "support/GameTest.h"

namespace quillory {
namespace {

class CarpetAndRopeTest : public GameTest {
 protected:
  const Vec3 mouth = Flat(kTunnelMouth.Center());

  CarpetInteractable& Carpet() { return *Game().CarpetInteractable; }
  Button& ClimbButton() { return *Game().UICanvases->climbBtn; }

  void UseCarpet() {
    Wait(1);
    LookAt(Carpet());
    TapAction();
  }

  /// As narrow as the smallest tool leaves it.
  void DropIntoShaft(float depth) {
    Carpet().OpenCarpet();
    // The brush sinks from 0.3 above the floor in steps of 0.2, less than its size of 0.45, so
    // that the bites overlap into one open shaft. A depth of 0.3 gives two bites, at heights 0.3
    // and 0.1.
    for (float y = 0; y < depth; y += 0.2f) {
      The<Terrain>().Edit({.brush = {.position = mouth + kUp * (0.3f - y), .size = 0.45f}});
    }
    PlaceAt(mouth, 180);
    Wait(2.5);
  }
};

TEST_F(CarpetAndRopeTest, TheCarpetRollsUpAndOutAndStaysAsItWasLeft) {
  Game();
  EXPECT_EQ(The<RollingCarpet>().Rolled(), 0) << "a new game does not roll it out";
  UseCarpet();
  EXPECT_TRUE(GameConstants::isCarpetOpen.Get());
  // Catches the carpet half way: Rolled() runs from 0 to 1, and anything from 0.3 to 0.7 passes.
  // It cannot be used again while it moves.
  Wait(0.4);
  EXPECT_NEAR(The<RollingCarpet>().Rolled(), 0.5f, 0.2f);
  EXPECT_FALSE(Carpet().canInteract);
  Screenshot("carpet-rolling");

  Restart();
  // The reload puts the open carpet back fully rolled at once, without playing the roll again.
  EXPECT_FALSE(Carpet().isCarpetClose);
  EXPECT_EQ(The<RollingCarpet>().Rolled(), 1);
  UseCarpet();
  EXPECT_FALSE(GameConstants::isCarpetOpen.Get());
  Wait(1);
  WalkTo(mouth);
  EXPECT_NEAR(Feet().y, 0, 0.02f);
}

TEST_F(CarpetAndRopeTest, DuringTheTutorialTheCarpetWaitsToBeMadeUsableAgain) {
  UseCarpet();
  // Cleared after the tap, while the carpet still rolls. Two seconds outlast the roll, so it is
  // the tutorial and not the movement that keeps the carpet unusable.
  PrefsManager::tutorialCompleted = 0;
  Wait(2);
  EXPECT_FALSE(Carpet().canInteract);
}

TEST_F(CarpetAndRopeTest, OnlyOpeningTheCarpetIsAnOffence) {
  Game();
  GameConstants::isGuardOnRound = true;
  Carpet().CloseCarpet();
  EXPECT_EQ(GameConstants::caughtReason.Get(), CaughtReason::None);
  UseCarpet();
  EXPECT_EQ(GameConstants::caughtReason.Get(), CaughtReason::CarpetOpen);
}

TEST_F(CarpetAndRopeTest, NobodyClosesTheCarpetOverHimself) {
  UseCarpet();
  PlaceAt(mouth);
  UseCarpet();
  EXPECT_FALSE(Carpet().isCarpetClose);
  EXPECT_EQ(Game().UICanvases->hintCanvas->regularHint->object.FindInChildren<Label>()->Text(),
            Carpet().inDigCantCloseInstStr);
}

TEST_F(CarpetAndRopeTest, TheRopeLeadsOutOfAnyShaftAtAnyAgility) {
  constexpr int kThumb = 1;
  const int fastest = static_cast<int>(Game().ClimbManager->allAgilityUpgrades.size()) - 1;
  // Level 0 and the last level each get a shallower and a deeper shaft: 0.3 and 12 for the first,
  // 2 and 18 for the last.
  for (const auto& [depth, agility] : {std::pair{0.3f, 0}, {2.f, fastest}, {12.f, 0}, {18.f, fastest}}) {
    SCOPED_TRACE(depth);
    PrefsManager::agility = agility;
    Game().ClimbManager->ApplyCurrentAgility();
    DropIntoShaft(depth);
    ASSERT_TRUE(Game().UICanvases->digDepthPanel->IsActive());

    FingerDown(kThumb, ClimbButton().rect.ScreenRect().Center());
    Wait(0.3);
    if (depth == 12) Screenshot("rope-climbing");
    // The limit is the same for every depth, so from 18 down he has to average about 3 units a
    // second.
    ASSERT_TRUE(WaitUntil([&] { return Feet().y > 0; }, 6));
    EXPECT_FALSE(Game().UICanvases->digDepthPanel->IsActive());
    if (depth == 12) Screenshot("rope-top");

    // Still holding the rope, and without the joystick, he steps off over the rim and stands on the floor.
    const Vec3 top = Feet();
    ASSERT_TRUE(WaitUntil([&] { return !Player().ropeMesh->IsActive(); }, 3)) << "he hangs at the rope's end";
    Wait(0.5);
    EXPECT_NEAR(Feet().y, 0, 0.02f);
    EXPECT_GT(Distance(Flat(Feet()), Flat(top)), 0.3f) << "he stands beside the mouth, not over it";
    EXPECT_FALSE(Player().ropeMesh->IsActive());
    EXPECT_FALSE(ClimbButton().object.IsActive());
    // The finger has to come up before the next round puts the same one down again.
    FingerUp(kThumb);
  }
}

TEST_F(CarpetAndRopeTest, AgilityIsKeptAndAnUnknownLevelIsTheLast) {
  const float firstSpeed = Player().speed;
  Game().ClimbManager->UpgradeAgility();
  Restart();
  EXPECT_GT(Player().speed, firstSpeed);
  // Lies past the end of the upgrade list. The level is held to the last entry when the game
  // loads, so its climb speed is the one expected.
  PrefsManager::agility = 99;
  Restart();
  EXPECT_EQ(Player().climbSpeed, Game().ClimbManager->allAgilityUpgrades.back().climbSpeed);
}

}  // namespace
}  // namespace quillory
