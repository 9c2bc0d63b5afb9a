/*
 * Moves the digging tool between its first-time place, its hidden place and the player's hand, and
 * through its tiers, by way of the bed, the events and the tools manager. The fixture's checks
 * compare the tool object with the transforms in GameConstants::mainDigTool, so each test changes
 * preferences or raises an event, waits for the move to end and then measures. The last test takes
 * every row of the tool table and checks both its pose at rest and the order of events in one
 * swing.
 */
#include "core/panels/UICanvases.h"
#include "core/prefs/PrefsManager.h"
#include "core/registry/EventManager.h"
#include "core/state/GameConstants.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "prison/clock/DayManager.h"
#include "prison/digging/RuntimeDig.h"
#include "prison/tools/BedInteractable.h"
#include "prison/tools/ToolsManager.h"
#include "scenes/gameplay/Layers.h"
#include "scenes/gameplay/tables/ToolTable.h"
#include "support/GameTest.h"

namespace quillory {
namespace {

using testing::ElementsAre;

class ToolsTest : public GameTest {
 protected:
  ToolsManager& Tools() { return *Game().ToolsManager; }
  bool ShowArms() { return Named("ToolRig/Arms").IsActive(); }

  void FaceTheBed() {
    PlaceAt({-0.2f, 0, 4}, -90, 35);
    LookAt(*Game().BedInteractable);
  }

  // The tier has to be in the preferences before the hand-over is asked for, and the wait lets the
  // tool reach the hand before a caller measures it.
  void Hold(int tier) {
    ToolsManager& tools = Tools();
    PrefsManager::currentTool = tier;
    tools.TakeUpgradedToolInHand();
    Wait(0.4);
  }

  // The position is compared as well as the parent, so a tool that already hangs under its place
  // but is still on the way to it fails.
  void ExpectToolAt(const Ref<Transform>& place, Layer layer) {
    const SceneObject& tool = *Tools().toolObj;
    EXPECT_EQ(tool.Parent(), &place->object);
    EXPECT_THAT(tool.transform.Position(), IsNear(place->Position(), 1e-4f));
    EXPECT_EQ(tool.GetLayer().Name(), layer.Name());
  }
  void ExpectToolInHand() {
    ExpectToolAt(GameConstants::mainDigTool.toolsHandPos, Layers::kTools);
    EXPECT_TRUE(ShowArms());
  }
  void ExpectToolHidden() {
    ExpectToolAt(GameConstants::mainDigTool.toolsHiddenPos, Layers::kDefault);
    EXPECT_FALSE(ShowArms());
  }

  /// Degrees between the crosshair and a point of the held tool.
  float OffCrosshair(Vec3 point) {
    // The point goes from the tool's space to the world and from there into the space of the tools
    // camera, whose forward axis is the crosshair. A point at (0, 0.1, 1) before that camera is
    // about 5.7 degrees off.
    return AngleBetween(kForward,
                        Player().toolsCam->transform.PointToLocal(Tools().toolObj->transform.PointToWorld(point)));
  }
};

TEST_F(ToolsTest, TheBedOffersNothingUntilTheToolHasBeenFoundAndThenGivesAndHidesIt) {
  ToolsManager& tools = Tools();
  PrefsManager::isFirstTime = 0;
  tools.ResetTool();
  ExpectToolAt(tools.toolsFirstTimePos, Layers::kDefault);
  FaceTheBed();
  Tap(ScreenPoint({0.5f, 0.5f}));
  EXPECT_FALSE(GameConstants::IsToolInHand());

  // With the flag at 1 the restarted game puts the tool in its hidden place, and the bed's action
  // then fetches it.
  PrefsManager::isFirstTime = 1;
  Restart();
  FaceTheBed();
  ExpectToolHidden();
  TapAction();
  Wait(0.6);
  ExpectToolInHand();

  // The tool is still in hand after a restart, so the same action now hides it.
  Restart();
  FaceTheBed();
  ExpectToolInHand();
  TapAction();
  Wait(0.6);
  ExpectToolHidden();
}

TEST_F(ToolsTest, TheBedOffersSleepOnlyAtNightAndWhileItIsLookedAt) {
  const SceneObject& sleep = *Game().UICanvases->sleepBtn;
  PrefsManager::isFirstTime = 1;
  Wait(1);
  for (const bool isDay : {true, false}) {
    The<DayManager>().timeOfDay = isDay ? 12 : 23;
    Frames();
    FaceTheBed();
    // Hour 12 expects no button and hour 23 expects one. Turning away must take it back in both
    // rounds.
    EXPECT_EQ(sleep.IsActiveSelf(), !isDay);
    Face(90);
    EXPECT_FALSE(sleep.IsActiveSelf());
  }
}

TEST_F(ToolsTest, FullHandsTakeNoToolAndAResetEndsAMoveUnderWay) {
  Game();
  PrefsManager::isFirstTime = 1;
  // With dirt in hand the toggle must leave the tool where it is. Once the dirt is gone, the same
  // call starts a move.
  GameConstants::SetDirtInHand(1);
  EventManager::ToggleHideTool();
  EXPECT_FALSE(GameConstants::IsToolInHand());

  GameConstants::SetDirtInHand(0);
  EventManager::ToggleHideTool();
  Wait(0.2);
  // The reset comes 0.2 s into the move. The wait after it is long enough for a move that had not
  // been ended to bring the tool to the hand.
  Tools().ResetTool();
  Wait(0.6);
  ExpectToolHidden();
}

TEST_F(ToolsTest, AnUpgradeArrivesWithTheHandOverAndTheTiersEndAtBothSides) {
  ToolsManager& tools = Tools();
  PrefsManager::isFirstTime = 1;
  std::vector<int> reported;
  // Only tool reports are collected, and value() throws if one comes without a tier.
  EventManager::OnProgressionTracking.Subscribe(Owner(), [&](Objectives objective, std::optional<int> tier) {
    if (objective == Objectives::Tool) reported.push_back(tier.value());
  });
  tools.DowngradeTool();
  EXPECT_EQ(PrefsManager::currentTool, 0);

  // Tier 9 is one below the last. The first upgrade reports 10 and the second, with nothing above,
  // reports nothing. The tool object stays the hidden one of tier 9 until the hand-over.
  Hold(9);
  tools.HideTool(false);
  tools.UpgradeTool();
  tools.UpgradeTool();
  Wait(0.4);
  EXPECT_THAT(reported, ElementsAre(10));
  EXPECT_EQ(GameConstants::mainDigTool.index, 9);
  ExpectToolHidden();

  // Copied before the hand-over, because toolObj names the new tool afterwards. The copy turning
  // false shows that the old object is gone.
  const Ref<SceneObject> oldTool = tools.toolObj;
  GameConstants::isGuardOnRound = true;
  tools.TakeUpgradedToolInHand();
  Wait(0.4);
  ExpectToolInHand();
  EXPECT_FALSE(oldTool);
  EXPECT_EQ(GameConstants::caughtReason.Get(), CaughtReason::None);
  EXPECT_EQ(PrefsManager::diggingPower, ToolTable().back().diggingPower);
  EXPECT_EQ(The<RuntimeDig>().size, ToolTable().back().radius);
}

TEST_F(ToolsTest, EveryToolRestsClearOfTheCrosshairStrikesItAsTheSwingLandsAndTossesOneLump) {
  PlaceAt({0.3f, 0, 1.2f}, -10, 25);
  std::vector<std::string> heard;
  EventManager::OnToolDirtActivate.Subscribe(Owner(), [&](bool on) { heard.emplace_back(on ? "lump" : "clean"); });
  EventManager::OnDigParticles.Subscribe(Owner(), [&](Transform&) { heard.emplace_back("burst"); });
  for (int tier = 0; const ToolRow& row : ToolTable()) {
    SCOPED_TRACE(row.name);
    const ToolModel model = row.model();
    Hold(tier);
    Screenshot(fmt::format("tool-{:02}", tier++));
    // The smallest angle over all vertices of the model, starting at infinity so that the first
    // vertex always counts.
    float clearance = kInfinity;
    for (const Shape::Part& part : model.shape.Parts()) {
      for (const Vertex& vertex : part.mesh.vertices) clearance = std::min(clearance, OffCrosshair(vertex.position));
    }
    EXPECT_GT(clearance, 3);

    // Whatever the hand-over reported is dropped, so that the list holds the events of this one
    // swing.
    heard.clear();
    Tools().toolAnim->Play("ToolUse");
    // At this moment of the swing the tip must be within 2.5 degrees of the crosshair, though at
    // rest no vertex comes nearer than 3.
    Wait(The<RuntimeDig>().timeToAnim);
    EXPECT_LT(OffCrosshair(model.tip), 2.5f);
    Wait(0.6);
    EXPECT_THAT(heard, ElementsAre("clean", "lump", "burst", "clean"));
    EXPECT_EQ(Tools().toolAnim->StateName(), "Idle");
  }
}

}  // namespace
}  // namespace quillory
