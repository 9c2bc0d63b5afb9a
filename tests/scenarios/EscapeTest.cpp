/*
 * Plays the end of a run: the player climbs the ladder in the drain, reads his time on the panel
 * and closes it to begin again. Closing is the turning point. Before it the test looks at the
 * panel, the reported events and the stored play time; after it, at the refilled earth, the player
 * back on his floor and a clock started afresh, which must then survive a restart.
 */
#include "core/interaction/GameplayCanvas.h"
#include "core/panels/UICanvas.h"
#include "core/panels/UICanvases.h"
#include "core/prefs/PrefsManager.h"
#include "engine/terrain/Terrain.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "prison/loot/ItemManager.h"
#include "prison/outcome/EscapedUICanvas.h"
#include "prison/outcome/LadderInteractable.h"
#include "prison/outcome/PlaytimeTracker.h"
#include "scenarios/GuardScenario.h"
#include "scenes/gameplay/tunnel/Drain.h"
#include "support/LayoutFaults.h"
#include "support/Reported.h"

namespace quillory {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;

constexpr Vec3 kCave{-1.2f, -4, 2.7f};  ///< Under the cell.

class EscapeTest : public GuardScenario {
 public:
  EscapedUICanvas& Escaped() { return *Game().UICanvases->escapedUICanvas; }
  LadderInteractable& Ladder() { return The<LadderInteractable>(); }
};

TEST_F(EscapeTest, TheLadderAtTheBottomEndsTheRunAndItsPanelStartsAFreshTunnel) {
  PreparePreferences([](Preferences& prefs) {
    // Day 4 turns up again at the end of the reported event name, and the hour of play time lets
    // the test see that this run's time is added to it.
    prefs.SetInt(PrefsManager::currentDay.key, 4);
    prefs.SetFloat(PlaytimeTracker::escapePlayTime.key, 3600);
  });
  Terrain& earth = *Game().ItemManager->earth;
  // The hollow is not on the way to the ladder. It is a mark in the earth, and finding it solid
  // after the panel closes shows that the ground was restored.
  earth.Edit({.brush = {.position = kCave, .size = 1.5f}});
  PlaceAt(kDrain + Vec3(-0.2f, 0, -0.8f), 20);
  LookAt(Ladder().object.transform.Position() + Vec3(0, 1.9f, 0));
  Screenshot("ladder-in-drain");
  // The first pose was only for the picture; from here he walks 3.25 along x to the ladder.
  PlaceAt(kDrain + Vec3(-2.6f, 0, -0.4f), 90);
  WalkTo(kDrain + Vec3(0.65f, 0, 0.35f));
  LookAt(Ladder());
  TapAction();
  Wait(0.6);

  ASSERT_TRUE(Escaped().IsOpen());
  EXPECT_EQ(Time::Scale(), 1);
  const std::string shown = Escaped().escapeTimeText->Text();
  // The panel, the stored time and the event name must all give the same figure.
  EXPECT_EQ(shown, PlaytimeTracker::FormatPlaytime(PlaytimeTracker::escapePlayTime));
  EXPECT_GT(PlaytimeTracker::escapePlayTime, 3600);
  EXPECT_THAT(DesignEvents(),
              IsSupersetOf(std::vector<std::string>{"Escaped", "Escaped_" + shown + "_4", "EscapedPanel_Shown"}));
  Screenshot("escaped");
  // At a height of 720 these widths give 4:3, 16:9 and 7:3.
  for (const int width : {960, 1280, 1680}) {
    SetScreenSize({width, 720});
    Wait(0.2);
    EXPECT_THAT(LayoutFaults(), IsEmpty()) << width;
    if (width == 960) Screenshot("escaped-4x3");
  }

  Press(*Escaped().closeBtn);
  Wait(1);
  EXPECT_FALSE(Escaped().IsOpen());
  EXPECT_TRUE(Game().GameplayCanvas->object.IsActive());
  EXPECT_TRUE(earth.IsSolid(kCave));
  EXPECT_NEAR(Feet().y, 0, 0.05f);
  EXPECT_LT(PlaytimeTracker::escapePlayTime, 1);
  EXPECT_THAT(DesignEvents(), Contains("EscapedPanel_Closed"));
  ExpectAFreshNormalRound();
  // The guard finds no trace of the old tunnel, so his visit must end without an arrest.
  ExpectToPlayOnTillTheGuardComes();
  EXPECT_EQ(PrefsManager::isPlayerArrested, 0) << "a clean cell";

  // Saving brings the stored time up to date before it is read. After the restart the clock must
  // go on from that value: five seconds later it may be off by 0.2 at most, so time is neither
  // lost nor counted twice.
  Game().PlaytimeTracker->SavePlaytime();
  const float sinceTheClose = PlaytimeTracker::escapePlayTime;
  Restart();
  Wait(5);
  Game().PlaytimeTracker->SavePlaytime();
  EXPECT_NEAR(PlaytimeTracker::escapePlayTime, sinceTheClose + 5, 0.2f);
}

}  // namespace
}  // namespace quillory
