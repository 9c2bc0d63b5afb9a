/*
 * Builds the patrol guard from the ground up: body, animation graph, movers, batons, tissues, tap
 * target, paths and spoken lines. Nearly all of it ends in fields of his GuardController, which
 * picks what to use during a visit. He is left inactive, and his timer and the manager of his tap
 * target are still unset when he is returned; BuildGuard fills those in. The lunch hall must be in
 * the scene beforehand, because one of his posts is looked up there.
 */
#include "scenes/gameplay/wiring/GuardFigure.h"

#include "art/furniture/Clutter.h"
#include "art/people/Baton.h"
#include "art/people/Cast.h"
#include "art/people/Person.h"
#include "art/people/clips/Clips.h"
#include "art/people/clips/Duty.h"
#include "art/ui/Icons.h"
#include "core/movers/MoveOnPath.h"
#include "core/movers/MoveToTarget.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "prison/guard/GuardAnimatorController.h"
#include "prison/guard/GuardController.h"
#include "prison/guard/GuardInteractable.h"
#include "prison/speech/Dialog.h"
#include "scenes/gameplay/Layers.h"
#include "scenes/gameplay/people/SpeechBubbles.h"
#include "scenes/gameplay/wiring/Interaction.h"

namespace quillory {
namespace {

constexpr float kFade = 0.25f;  ///< Seconds between two of his states.

/// "MainState" picks the stride, and Gait only sets its rate, so that he never hesitates between the two.
AnimatorGraph PatrolGraph() {
  AnimatorGraph graph;
  graph.AddState("Idle", IdleClip());
  graph.AddState("Walk", WalkClip());
  graph.AddState("Run", RunClip());
  graph.AddState("Arrest", BatonStrikeClip());
  graph.AddState("Give", HoldOutClip());
  // The clips for walking and running take their playback rate from these parameters, so the
  // stride can follow his real speed.
  graph.SetSpeedParameter("Walk", "WalkRate");
  graph.SetSpeedParameter("Run", "RunRate");
  graph.AddParameter("Gait");
  // A strike or a gift can interrupt any state. The strike returns to Idle by itself when its clip
  // ends, but Give holds until "GiveEnd" is triggered, so whoever triggers "Give" has to follow it
  // with "GiveEnd".
  graph.AddTransitionFromAny("Arrest", 0.1f, {Trigger("Arrest")});
  graph.AddTransitionFromAny("Give", 0.4f, {Trigger("Give")});
  graph.AddTransition("Give", "Idle", 0.4f, {Trigger("GiveEnd")});
  graph.AddExit("Arrest", "Idle", 0.3f);
  // These numbers are the values of "MainState" and must match what the animator's controller
  // sets.
  const std::pair<const char*, int> states[] = {{"Idle", 0}, {"Walk", 1}, {"Run", 2}};
  // Three states give nine pairs, and skipping a state's pair with itself leaves six transitions.
  // Thus a change from 0 to 2 goes straight from Idle to Run, without passing through Walk. After
  // a strike he lands in Idle, and from there the current value takes him on.
  for (const auto& [from, own] : states) {
    for (const auto& [to, other] : states) {
      if (own != other) graph.AddTransition(from, to, kFade, {IntIs("MainState", other)});
    }
  }
  return graph;
}

/// Two in his hand and two on his belt, on whichever side leaves his hands free.
void AddBatons(GuardController& guard, const Person& person) {
  // Both of these sit in the same hand, the striking one tilted by 25 degrees, so they are meant
  // to be shown one at a time.
  guard.batonIdle = person.Hold(Side::Right, "BatonIdle", BatonModel());
  guard.batonArrest = person.Hold(Side::Right, "BatonArrest", BatonModel());
  guard.batonArrest->transform.SetLocalRotation(Euler(-25, 0, 0));
  // A side of 1 puts the baton 0.17 to one side of the hips, and -1 the same distance to the
  // other.
  const auto onBelt = [&](const char* name, float side) -> SceneObject& {
    SceneObject& baton = person[Bone::Hips].object.AddChild(name, {side * 0.17f, -0.03f, 0.02f}, Euler(-30, 0, 0));
    baton.Add<MeshRenderer>(BatonModel());
    return baton;
  };
  guard.batonWalk = onBelt("BatonWalk", 1);
  // His hands are full of tissues.
  guard.batonIdleGive = onBelt("BatonGive", -1);
}

/// Three rolls, two below and one on top, carried before his chest between both hands.
void AddTissues(GuardController& guard, const Person& person) {
  SceneObject& rolls = person[Bone::Chest].object.AddChild("Tissues", {0, -0.06f, 0.38f});
  const Shape endOn = ToiletRoll().At(0, -0.06f, 0).Turned(90, 0, 0);
  // The three rolls are merged into one model on one object, so they appear and vanish together.
  rolls.Add<MeshRenderer>((endOn.At(-0.07f, 0, 0) + endOn.At(0.07f, 0, 0) + endOn.At(0, 0.125f, 0)).ToModel());
  guard.tissueBoxes = rolls;
}

/// A trigger, so that the player does not bump into it while it stands in the doorway.
void AddTapTarget(GuardController& guard, const Person& person) {
  SceneObject& target = guard.object.AddChild("TapTarget");
  target.SetLayer(Layers::kPeople);
  // Centred at half its height of 1.9, the capsule stands on the floor.
  target.Add<CapsuleCollider>(0.4f, 1.9f, kUp * 0.95f).SetTrigger(true);
  auto& point = target.Add<GuardInteractable>();
  // The outline goes on the visible body, as the tap target itself has nothing to draw.
  point.outlineState = AddOutline(*person.body);
  point.actionSprite = Icons::Tissue();
  point.guardController = guard;
  point.hintStrSell = "Sell the items on your table";
  point.hintStrTake = "Take your tissues";
  point.hintStrNoItem = "Nothing on the table!";
  point.hintStrWillGetBack = "The guard will be back later.";
  // He cannot be tapped until this object is made active, even while he is in view himself.
  target.SetActive(false);
  guard.guardInteractableObj = target;
  guard.guardInteractable = point;
}

// Turns a list of spots into a path whose children are the waypoints, in the order given. The
// positions are copied, so a spot that moves later does not bend the path.
SceneObject& AddPath(SceneObject& paths, std::string name, std::initializer_list<Ref<Transform>> waypoints) {
  SceneObject& path = paths.AddChild(std::move(name));
  for (const Ref<Transform>& point : waypoints) path.AddChild("Waypoint", point->Position());
  return path;
}

void AddWays(GuardController& guard, SceneObject& root, const CellBlock& rooms) {
  const GuardsPassage& passage = rooms.passage;
  SceneObject& paths = root.AddChild("GuardPaths");
  // He starts from the spawn spot, which is why the way in leaves it out. The way back likewise
  // leaves out the cell front and ends at the spawn spot.
  guard.path_ToCellFront = AddPath(paths, "ToCellFront", {passage.cornerSpot, passage.gateSpot, rooms.cellFrontSpot});
  guard.path_LeaveFromCell = AddPath(paths, "LeaveFromCell", {passage.gateSpot, passage.cornerSpot, passage.spawnSpot});
  guard.spawnPosition = passage.spawnSpot;
  guard.cellFrontPosition = rooms.cellFrontSpot;
  guard.leaveEndPosition = passage.spawnSpot;
  // No position is given here, so the spot starts at the origin of the paths.
  guard.playerTargetPos = paths.AddChild("StrikeSpot").transform;
  // The first of the hall's two posts is by its door.
  guard.lunchStandbyPosition = root.FindChild("LunchHall")->FindChild("GuardPost")->transform;
}

void AddLines(GuardController& guard) {
  guard.primaryDialogStayTime = 2.5f;
  guard.allReachStrings = {"Sale time. What have you dug up?", "Open up! Anything to sell?",
                           "Let's see that table, then.", "Make it quick. What have you got?"};
  guard.allLeaveStrings = {"All clean. Keep it that way.", "Nothing here. For now.", "I'll be back. Count on it.",
                           "Behave yourself in there."};
}

}  // namespace

GuardController& BuildPatrolGuard(SceneObject& root, const CellBlock& rooms) {
  SceneObject& object = root.AddChild("PatrolGuard");
  const Look look = Cast::BlockGuard();
  const Person person = BuildPerson(object, look);
  person.animator->SetGraph(PatrolGraph());

  auto& guard = object.Add<GuardController>();
  auto& agent = object.Add<NavigationAgent>();
  agent.radius = 0.35f;
  guard.moveOnPath = object.Add<MoveOnPath>();
  guard.moveToTarget = object.Add<MoveToTarget>();
  auto& animator = object.Add<GuardAnimatorController>();
  animator.guardController = guard;
  animator.npcAnimator = person.animator;
  guard.animatorController = animator;
  guard.guardDialog = BuildDialog(object, look.physique.height);
  guard.walkSpeed = 1.2f;
  guard.runSpeed = 3;
  guard.rotateDuration = 0.5f;

  AddBatons(guard, person);
  AddTissues(guard, person);
  AddTapTarget(guard, person);
  AddWays(guard, root, rooms);
  AddLines(guard);
  // The arrest camera turns towards this point, 1.45 above his feet. It is his child, so it moves
  // with him.
  guard.arrestCamRotateTowardsTarget = object.AddChild("LookPoint", kUp * 1.45f).transform;
  object.SetActive(false);
  return guard;
}

}  // namespace quillory
