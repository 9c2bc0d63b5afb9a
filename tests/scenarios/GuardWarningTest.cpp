/*
 * Plays the whole retreat from the tunnel and compares its length with the warning threshold. The
 * set-up cuts the shaft, drops the player in and sets the countdown to the threshold. From the
 * bell on the player only climbs, walks, looks and taps, so the measured time includes each of
 * those moves.
 */
#include "core/panels/UICanvases.h"
#include "core/registry/EventManager.h"
#include "engine/terrain/Terrain.h"
#include "engine/ui/Button.h"
#include "prison/carpet/CarpetInteractable.h"
#include "prison/clock/DayManager.h"
#include "prison/dirt/DirtInteractable.h"
#include "prison/dirt/DirtManager.h"
#include "prison/dirt/ToiletInteractable.h"
#include "prison/guard/AlertVignette.h"
#include "prison/guard/PlayerCellDoor.h"
#include "prison/tools/BedInteractable.h"
#include "scenarios/GuardScenario.h"
#include "scenes/gameplay/rooms/PlayerCell.h"
#include "scenes/gameplay/tunnel/Underground.h"

namespace quillory {
namespace {

using GuardWarningTest = GuardScenario;

/// The bell must ring early enough for the slowest player, at the bottom of the deepest tunnel with the most dirt to
/// carry, to put everything away before the guard looks in.
TEST_F(GuardWarningTest, TheBellLeavesTimeToClimbOutOfTheDeepestTunnelAndHideEverything) {
  constexpr int kBestTool = 10;
  constexpr int kThumb = 1;
  PreparePreferences([](Preferences& store) {
    store.SetInt(PrefsManager::isFirstTime.key, 1);
    store.SetInt(PrefsManager::isToolInHand.key, 1);
    store.SetInt(PrefsManager::currentTool.key, kBestTool);
  });
  Begin();
  const Vec3 mouth = Flat(kTunnelMouth.Center());
  Game().CarpetInteractable->OpenCarpet();
  Guard().playerCellDoor->OpenDoor(false, false);  // Round the open hole the cell alone is too narrow to find a way.
  for (int i = 0; i < 8; ++i) EventManager::UseTool();
  // The shaft stops 1.5 above the bottom of the earth. If kEarth.min.y were -10, deepest would be
  // 8.5, the last brush would be centred at 0.3 - 8.4 = -8.1, and the feet would have to be below
  // -6.5 for the test to go on.
  const float deepest = -kEarth.min.y - 1.5f;
  for (float y = 0; y < deepest; y += 0.2f) {
    The<Terrain>().Edit({.brush = {.position = mouth + kUp * (0.3f - y), .size = 0.45f}});
  }
  PlaceAt(mouth, 180);
  Wait(3);
  ASSERT_LT(Feet().y, 2 - deepest);
  CountdownAt(Timer().warningThresholdSeconds);
  Wait(0.1);
  ASSERT_TRUE(Game().UICanvases->alertCanvas->IsActive());

  const float bell = Time::Now();
  FingerDown(kThumb, Game().UICanvases->climbBtn->rect.ScreenRect().Center());
  ASSERT_TRUE(WaitUntil([&] { return Feet().y > 0; }, 20));
  FingerUp(kThumb);
  WalkAhead(0.6);
  LookAt(*Game().CarpetInteractable);
  TapAction();
  Wait(0.5);
  WalkTo({0.4f, 0, 3.9f});
  // Each trip takes dirt and puts it into the toilet. The loop ends as soon as no dirt is left,
  // and five trips are the limit, so dirt that never runs out cannot hang the test.
  for (int trip = 0; GameConstants::isDirtPresent() && trip < 5; ++trip) {
    LookAt(*Game().DirtManager->dirtInteractable);
    TapAction();
    LookAt(The<ToiletInteractable>());
    TapAction();
    Wait(0.8);
  }
  LookAt(*Game().BedInteractable);
  TapAction();
  ASSERT_TRUE(WaitUntil([&] { return !Timer().alertVignette->isAnyArrestConditionActive(); }, 3));
  // Turns elapsed seconds into game minutes, 1440 to a day. With a dayDuration of 720, 20 seconds
  // would be 40 game minutes, and the threshold would have to be at least 60.
  const float minutes = (Time::Now() - bell) * 24 * 60 / Game().DayManager->dayDuration;
  fmt::print("Everything was hidden in {:.1f} game minutes\n", minutes);
  EXPECT_GE(Timer().warningThresholdSeconds, 1.5f * minutes);
}

}  // namespace
}  // namespace quillory
