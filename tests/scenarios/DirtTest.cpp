/*
 * Digs up dirt, carries it to the toilet and flushes it, checking the pile, the hands, the tool
 * and the action buttons on the way. StartWithTool comes first in each test, since it writes the
 * preferences and places the player; PileUp then makes dirt, and TakeHandful and Flush carry it
 * off. What lies on the floor or in the hands is read back from GameConstants, so the tests can
 * follow it across a restart, a second tap or an arrest.
 */
#include "core/interaction/ContinuousButtonHandler.h"
#include "core/interaction/GameplayCanvas.h"
#include "core/prefs/PrefsManager.h"
#include "core/registry/EventManager.h"
#include "core/state/GameConstants.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/ui/Button.h"
#include "prison/dirt/DirtInteractable.h"
#include "prison/dirt/DirtManager.h"
#include "prison/dirt/ToiletInteractable.h"
#include "prison/energy/OutOfEnergyCanvas.h"
#include "prison/tools/ToolsManager.h"
#include "support/GameTest.h"

namespace quillory {
namespace {

class DirtTest : public GameTest {
 public:
  // The flags let the player begin with the tutorial behind him and a tool in hand, so that
  // digging leaves dirt at once.
  void StartWithTool(int tier) {
    PreparePreferences([&](Preferences& prefs) {
      for (const auto* flag :
           {&PrefsManager::tutorialCompleted, &PrefsManager::isFirstTime, &PrefsManager::isToolInHand}) {
        prefs.SetInt(flag->key, 1);
      }
      prefs.SetInt(PrefsManager::currentTool.key, tier);
    });
    PlaceAt({0.3f, 0, 3.9f});
  }
  void PileUp() {
    // The number of uses is fixed and nothing is aimed at, so trip counts differ only by tool and
    // toilet.
    for (int i = 0; i < 8; ++i) EventManager::UseTool();
    Wait(0.3);
  }
  DirtManager& Dirt() { return *Game().DirtManager; }
  bool IsToolShown() { return Game().ToolsManager->toolObj->IsActive(); }
  // A tap and a hold have a button each, and off means that both are off.
  bool IsButtonLive() {
    const GameplayCanvas& hud = *Game().GameplayCanvas;
    return hud.actionBttn->interactable || hud.actionBttnContinuous->isOn;
  }
  void TakeHandful() {
    LookAt(*Dirt().dirtInteractable);
    TapAction();
  }
  void Flush() {
    LookAt(The<ToiletInteractable>());
    TapAction();
  }
  int TripsToClearPile() {
    int trips = 0;
    // The cap ends the loop if the pile never clears; a count of 10 then fails the expectation
    // instead of hanging the test.
    for (; GameConstants::isDirtPresent() && trips < 10; ++trips) {
      TakeHandful();
      Flush();
      // A flush is still under way 0.4 s after the tap and over by 0.8 s; the next handful needs
      // empty hands.
      Wait(0.8);
    }
    return trips;
  }
};

TEST_F(DirtTest, ABetterToolLeavesMoreToCarryAndABetterToiletLess) {
  StartWithTool(0);
  PileUp();
  LookAt(*Dirt().dirtInteractable);
  Screenshot("pile-cup");
  EXPECT_LE(TripsToClearPile(), 2);

  StartWithTool(10);
  PileUp();
  LookAt(*Dirt().dirtInteractable);
  Screenshot("pile-largest");
  EXPECT_EQ(TripsToClearPile(), 5);
  EXPECT_FALSE(Dirt().dirtInteractable->object.IsActive());

  // Tool and number of uses stay as before, so the drop from five trips to three is the toilet's
  // doing.
  PrefsManager::SetSkinType(SkinType::Commode, 2);
  PileUp();
  EXPECT_EQ(TripsToClearPile(), 3);
}

TEST_F(DirtTest, OneHandfulIsCarriedAcrossARestartAndFlushedOnce) {
  StartWithTool(10);
  PileUp();
  TakeHandful();
  // The hands are already full here, and this tap must not take a second handful.
  TakeHandful();
  Restart();
  PlaceAt({0.7f, 0, 4.2f});
  Wait(0.6);
  // The comparison is exact, so the pile must have settled at its final scale by now.
  EXPECT_EQ(Dirt().dirtPileOnFloor->transform.LocalScale().x, 1.2f);
  EXPECT_TRUE(Dirt().dirtPileInHand->IsActive());
  EXPECT_FALSE(IsToolShown());

  LookAt(The<ToiletInteractable>());
  Screenshot("handful");
  TapAction();
  Wait(0.4);
  Screenshot("flush");
  // Midway through the flush the dirt still counts as in hand and both buttons are off, so a
  // second tap cannot flush again.
  EXPECT_FALSE(IsButtonLive());
  EXPECT_TRUE(GameConstants::isDirtInHand());
  Wait(0.4);
  EXPECT_FALSE(GameConstants::isDirtInHand());
  EXPECT_TRUE(IsToolShown());
}

TEST_F(DirtTest, TheLastSwingThrowsDirtAndTheNextOpensTheOutOfEnergyPanel) {
  StartWithTool(6);
  // One unit is enough for the first swing and leaves nothing for the second.
  PrefsManager::currentEnergy = 1;
  // A chamber to stand in: each blast carves as much of its sphere as a swing does.
  for (int blast = 0; blast < 4; ++blast) {
    // The centres lie 0.6 apart, so the blasts overlap into one upright hollow, and the player is
    // then placed at the depth of the lowest.
    for (const float y : {-3.f, -3.6f, -4.2f}) EventManager::DoOnThrowableCollision({0, y, 2.7f}, 1.3f);
  }
  Wait(0.3);
  PlaceAt({0, -4.2f, 2.6f}, 0, 30);
  Wait(1);

  HoldAction(0.1);
  ASSERT_TRUE(WaitUntil([&] { return Dirt().dirtPileOnTool->IsActive(); }, 1));
  Wait(0.1);
  Screenshot("blade-lump");
  ASSERT_TRUE(WaitUntil([&] { return The<ParticleEmitter>("FlyingDirt").Count() > 0; }, 1));
  Wait(0.15);
  Screenshot("flying-dirt");
  EXPECT_FALSE(Dirt().dirtPileOnTool->IsActive());
  Wait(1.5);
  EXPECT_TRUE(GameConstants::isDirtPresent());

  HoldAction(1);
  EXPECT_TRUE(The<OutOfEnergyCanvas>().IsOpen());
  Press("OutOfEnergyPanel/Close");
  // Two seconds would give a button that still counts as held the time to open the panel again.
  Wait(2);
  EXPECT_FALSE(The<OutOfEnergyCanvas>().IsOpen()) << "the button is no longer held";
}

TEST_F(DirtTest, LookingFromThePileToAWallLeavesTheButtonOff) {
  StartWithTool(0);
  PileUp();
  LookAt(*Dirt().dirtInteractable);
  // The pile has to be looked at first: only then could a button state left over from it show up
  // at the wall.
  LookAt(Vec3(-2.2f, 2.5f, 2.4f));
  EXPECT_FALSE(IsButtonLive());
}

TEST_F(DirtTest, AnArrestWithFullHandsDoesNotLoseTheTool) {
  StartWithTool(10);
  PileUp();
  TakeHandful();
  // These two calls play the arrest while the handful is still held, with no guard involved.
  Game().ToolsManager->ResetTool();
  Dirt().Reset_DirtPresent();
  EXPECT_FALSE(GameConstants::isDirtPresent());

  EventManager::ToggleHideTool();
  Wait(2.5);
  EXPECT_TRUE(IsToolShown());
}

}  // namespace
}  // namespace quillory
