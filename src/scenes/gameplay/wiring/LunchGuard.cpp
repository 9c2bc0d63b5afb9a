#include "scenes/gameplay/wiring/LunchGuard.h"

#include "art/people/Baton.h"
#include "art/people/Cast.h"
#include "art/people/Person.h"
#include "art/people/clips/Clips.h"
#include "core/movers/MoveOnPath.h"
#include "core/movers/MoveToTarget.h"
#include "engine/navigation/NavigationAgent.h"
#include "prison/guard/GuardManager.h"
#include "prison/inmates/PrisonerController.h"
#include "prison/lunch/LunchGuardAnimatorController.h"
#include "prison/lunch/LunchGuardController.h"
#include "prison/lunch/OpenPlayerCellAction.h"
#include "prison/lunch/OpenPrisonerCellAction.h"
#include "prison/speech/Dialog.h"
#include "scenes/gameplay/people/SpeechBubbles.h"

namespace quillory {
namespace {

constexpr float kFade = 0.25f;  ///< Seconds between standing and walking.
/// Where he stands to unlock a cell, in the cell's own space: before its lock, clear of the door's swing and of the
/// inmate who waits beside it.
constexpr Vec3 kBeforeTheLock{0.35f, 0, -0.95f};
/// Just inside the hall, behind its shut door.
constexpr Spot kSpawn{{15.2f, 0, kHallAisleZ}, -90};
constexpr Vec3 kHallEntrance{13.6f, 0, kHallAisleZ};

/// His round: down the corridor to its far end, then the cells as they stand from west to east, south before north, and
/// back to the player's cell. Nobody he lets out walks past a door that he is still to open.
constexpr std::array<Trade, 5> kRound{Trade::Runner, Trade::Tailor, Trade::ToolMaker, Trade::Cook, Trade::BodyBuilder};
constexpr const char* kCellNames[] = {"ToolMakerCell", "CookCell", "BodyBuilderCell", "TailorCell", "RunnerCell"};

AnimatorGraph StrideGraph() {
  AnimatorGraph graph;
  graph.AddState("Idle", IdleClip());
  graph.AddState("Walk", WalkClip());
  graph.SetSpeedParameter("Walk", "WalkRate");
  // What the Gait writes; his stride follows "MainState" alone.
  graph.AddParameter("Gait");
  graph.AddParameter("RunRate");
  graph.AddTransition("Idle", "Walk", kFade, {IntIs("MainState", 1)});
  graph.AddTransition("Walk", "Idle", kFade, {IntIs("MainState", 0)});
  return graph;
}

void AddBaton(const Person& person) {
  SceneObject& baton = person[Bone::Hips].object.AddChild("Baton", {0.17f, -0.03f, 0.02f}, Euler(-30, 0, 0));
  baton.Add<MeshRenderer>(BatonModel());
}

void AddRound(LunchGuardController& guard, SceneObject& stops, ReferenceManager& registry, const CellBlock& rooms,
              const LunchFixtures& fixtures, const Inmates& inmates) {
  for (const Trade trade : kRound) {
    const auto index = static_cast<size_t>(trade);
    const Transform& cell = rooms.inmateCells[index].sellSpot->object.Parent()->transform;
    SceneObject& stop = stops.AddChild(kCellNames[index], cell.PointToWorld(kBeforeTheLock), cell.Rotation());
    auto& action = stop.Add<OpenPrisonerCellAction>();
    action.actionName = kCellNames[index];
    action.cellTarget = stop.transform;
    action.prisonerCellDoor = fixtures.cellDoors[index];
    action.prisonerController = inmates[index];
    action.doorOpenPause = 0.7f;
    guard.allOpenPrisonerCellActions.push_back(action);
  }
  auto& player = stops.Add<OpenPlayerCellAction>();
  player.actionName = "PlayerCell";
  player.cellTarget = rooms.cellFrontSpot;
  player.playerCellDoor = registry.GuardManager->playerCellDoor;
  guard.openPlayerCellAction = player;
}

void AddWays(LunchGuardController& guard, SceneObject& stops, const LunchHall& hall) {
  guard.spawnPosition = Mark(stops, "Spawn", kSpawn);
  guard.lunchStandbyPosition = hall.counterGuardPost;
  SceneObject& leave = stops.AddChild("LeaveFromCell");
  leave.AddChild("Waypoint", kHallEntrance);
  leave.AddChild("Waypoint", hall.counterGuardPost->Position());
  guard.path_LeaveFromCell = leave;
}

void AddLines(LunchGuardController& guard) {
  guard.primaryDialogStayTime = 2.5f;
  guard.allReachStrings = {"Lunch time! Out you come.", "Chow's on. Move it!",
                           "The hall's open. Don't keep the chef waiting.", "Grab a tray and behave yourself."};
  guard.allArrestStrings = {"What have we here? GUARD!", "Digging, are we? GUARD!", "Don't you move! GUARD!",
                            "Caught you red-handed! GUARD!"};
}

}  // namespace

LunchGuardController& BuildLunchGuard(SceneObject& root, ReferenceManager& registry, const CellBlock& rooms,
                                      const LunchHall& hall, const LunchFixtures& fixtures, const Inmates& inmates) {
  SceneObject& object = root.AddChild("LunchGuard");
  const Look look = Cast::LunchGuard();
  const Person person = BuildPerson(object, look);
  person.animator->SetGraph(StrideGraph());
  AddBaton(person);

  auto& guard = object.Add<LunchGuardController>();
  object.Add<NavigationAgent>().radius = 0.35f;
  guard.moveOnPath = object.Add<MoveOnPath>();
  guard.moveToTarget = object.Add<MoveToTarget>();
  auto& animator = object.Add<LunchGuardAnimatorController>();
  animator.npcAnimator = person.animator;
  animator.lunchGuardController = guard;
  guard.animatorController = animator;
  guard.guardDialog = BuildDialog(object, look.physique.height);
  // Brisk: the player's cell, his last, is open a few seconds after the hall.
  guard.walkSpeed = 2.2f;
  guard.rotateDuration = 0.5f;

  SceneObject& stops = root.AddChild("LunchGuardRound");
  AddRound(guard, stops, registry, rooms, fixtures, inmates);
  AddWays(guard, stops, hall);
  AddLines(guard);
  object.SetActive(false);
  return guard;
}

}  // namespace quillory
