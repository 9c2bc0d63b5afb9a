/*
 * Assembles one inmate from his plan and his cell: an animated body, a controller with its movers
 * and speech bubbles, a solid core, and a trade point. BuildInmateFigure makes the body first,
 * because the animation graph, the eyelids and the trade point all attach to its animator or
 * bones. It then creates the controller, which AddTradePoint and AddPlaces go on to fill. From
 * there the graph is steered by the "MainState" number and by triggers, while the controller holds
 * the places and the walk that the poses have to match.
 */
#include "scenes/gameplay/wiring/InmateFigure.h"

#include "art/gym/Weights.h"
#include "art/inmates/InmateClips.h"
#include "art/people/Gait.h"
#include "art/people/clips/Clips.h"
#include "art/ui/Icons.h"
#include "core/movers/HandsIKs.h"
#include "core/movers/MoveOnPath.h"
#include "core/movers/MoveToTarget.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "prison/inmates/PrisonerAnimatorController.h"
#include "prison/inmates/PrisonerController.h"
#include "prison/speech/Dialog.h"
#include "prison/trade/PrisonerInteractable.h"
#include "scenes/gameplay/Layers.h"
#include "scenes/gameplay/people/SpeechBubbles.h"
#include "scenes/gameplay/wiring/Interaction.h"

namespace quillory {
namespace {

constexpr float kFade = 0.25f;  ///< Seconds between two of his states.
constexpr float kSlowFade = 0.45f;
constexpr float kWalkSpeed = 1.15f;  ///< Metres a second; near the walk clip's own.

/// Shuts the eyes of a sleeper, whose face would go on blinking.
class SleepingEyes : public Component {
 public:
  Link<Animator> animator;
  Link<Transform> lids;

 private:
  void OnLateFrame() override {
    // Two states count as sleep, and both names must match those given in InmateGraph. In other
    // states the lids are left alone.
    const std::string& state = animator->StateName();
    if (state == "Asleep" || state == "AsleepInBed") lids->SetLocalRotation(Euler(85, 0, 0));
  }
};

/// Where `bed` lies for somebody who stands at `feet`.
Bed BedFrom(const Transform& feet, const Transform& mattress) {
  // The offset is turned into the frame of the feet, so the lying clips work whichever way the
  // cell faces. The yaw is folded to the short way round: a mattress at 10 degrees and feet at 350
  // give -340, which becomes 20.
  const Quat toFeet = Inverse(feet.Rotation());
  const float yaw = FoldAngle(mattress.EulerAngles().y - feet.EulerAngles().y);
  return {toFeet * (mattress.Position() - feet.Position()), yaw};
}

/// "MainState" picks what he does and the triggers start what interrupts it; Gait only sets the stride's rate.
/// Training goes on after the state is set back to idle, until he walks off.
AnimatorGraph InmateGraph(const Physique& physique, const AnimationClip& workout, const Bed& fromBedside) {
  AnimatorGraph graph;
  graph.AddState("Idle", IdleClip());
  graph.AddState("Walk", WalkClip());
  graph.AddState("Train", workout);
  graph.AddState("Offer", OfferClip(physique));
  graph.AddState("LieDown", LieDownClip(physique, fromBedside));
  // Here his object still stands at the bedside, so the pose carries the body over to the
  // mattress. AsleepInBed gets an empty Bed instead, for when he is put straight onto the
  // mattress.
  graph.AddState("Asleep", AsleepClip(physique, fromBedside));
  graph.AddState("AsleepInBed", AsleepClip(physique, {}));
  graph.AddState("Sit", SitClip(physique));
  graph.SetSpeedParameter("Walk", "WalkRate");
  for (const char* state : {"Idle", "Sit", "Asleep", "AsleepInBed"}) graph.SetSpeedParameter(state, "RestRate");
  // A bigger body breathes and rests more slowly: girth 1.2 at scale 1.1 gives 1 / 1.32, about
  // 0.76 of the clip's speed. Neither factor may be zero.
  graph.AddParameter("RestRate", 1 / (physique.girth * physique.Scale()));
  for (const char* parameter : {"Gait", "RunRate", "Walk"}) graph.AddParameter(parameter);

  graph.AddTransitionFromAny("Offer", kSlowFade, {Trigger("SaleStart")});
  // No fade, or he would be seen blending from his last pose into the lying one.
  graph.AddTransitionFromAny("AsleepInBed", 0, {Trigger("Sleep")});
  graph.AddTransitionFromAny("Sit", kSlowFade, {Trigger("SitLunch")});
  // An offer ends by this trigger or by walking off. Setting "MainState" to 0 does not end it, as
  // Offer is missing from the last loop below.
  graph.AddTransition("Offer", "Idle", kSlowFade, {Trigger("SaleEnd")});
  for (const char* state : {"Idle", "Train", "Offer", "Sit", "LieDown", "Asleep", "AsleepInBed"}) {
    graph.AddTransition(state, "Walk", kFade, {IntIs("MainState", 1)});
  }
  graph.AddTransition("Walk", "Idle", kFade, {IntIs("MainState", 0)});
  // Training and lying down start from Idle alone. Going from 1 straight to 2 would leave him in
  // Walk, since Walk leaves for Idle only at 0; the number has to pass through 0 first and stay
  // there until Idle is reached.
  graph.AddTransition("Idle", "Train", kSlowFade, {IntIs("MainState", 2)});
  graph.AddTransition("Idle", "LieDown", kFade, {IntIs("MainState", 3)});
  // Lying down runs on into sleep without a parameter. If "MainState" returns to 0 meanwhile, he
  // first reaches Asleep and gets up from there.
  graph.AddExit("LieDown", "Asleep", kFade);
  for (const char* state : {"Sit", "Asleep", "AsleepInBed"}) {
    graph.AddTransition(state, "Idle", kSlowFade, {IntIs("MainState", 0)});
  }
  return graph;
}

/// The dumbbells show only while he curls them.
AnimationClip WorkoutClip(Workout workout, const Person& person) {
  switch (workout) {
    case Workout::PushUps:
      return PushUpsClip();
    case Workout::ShadowBoxing:
      return ShadowBoxingClip();
    case Workout::DumbbellCurls:
      // The curl clip refers to the dumbbells by these names, so they must agree with the ones
      // passed to it below. Both start hidden.
      for (const Side side : kSides) {
        const std::string name = side == Side::Right ? "DumbbellRight" : "DumbbellLeft";
        person.Hold(side, name, Dumbbell(Palette::kIron).Turned(0, -90, 0).ToModel()).SetActive(false);
      }
      return DumbbellCurlsClip("DumbbellRight", "DumbbellLeft");
    case Workout::Squats:
      return SquatsClip();
    case Workout::RunningOnTheSpot:
      return RunningOnTheSpotClip();
  }
  // Reached only by a value outside the enumerators.
  return IdleClip();
}

// Waypoints are added in the order of `spots`, which is the order of the walk. They take the
// positions as they are now and do not follow a spot that is moved later.
SceneObject& AddWalk(SceneObject& root, const std::string& name, const std::vector<Ref<Transform>>& spots) {
  SceneObject& path = root.AddChild(name + "Walk");
  for (const Ref<Transform>& spot : spots) path.AddChild("Waypoint", spot->Position());
  return path;
}

/// A trigger that reaches out through the bars, so that a look from the corridor finds him and the player does not
/// bump into it.
void AddTradePoint(PrisonerController& inmate, const Person& person) {
  SceneObject& target = inmate.object.AddChild("TradePoint");
  target.SetLayer(Layers::kPeople);
  // The centre is half the height up, so the box stands on the floor. In depth it runs from 0.325
  // behind him to 0.725 in front, which is the part that reaches through the bars.
  target.Add<BoxCollider>(Vec3(0.8f, 1.9f, 1.05f), Vec3(0, 0.95f, 0.2f)).SetTrigger(true);
  auto& point = AddInteractionPoint<PrisonerInteractable>(target, Icons::Store());
  // Replaces the outline that AddInteractionPoint put on the target itself: the target has no
  // model to draw round, so the body is outlined instead.
  point.outlineState = AddOutline(*person.body);
  point.prisonerController = inmate;
  // A child of the chest bone, so the point moves with his animation.
  point.payRollTarget = person[Bone::Chest].object.AddChild("PayRollTarget", {0, 0, 0.2f}).transform;
  target.SetActive(false);
  inmate.prisonerInteractableObj = target;
  inmate.prisonerInteractable = point;
}

// The two sleeping places belong to two states: from the bedside he lies down by the clip's own
// offset, while the mattress itself goes with AsleepInBed, which has none. Swapping them would lay
// him beside the bed.
void AddPlaces(PrisonerController& inmate, SceneObject& root, const std::string& name, const InmateCell& cell) {
  inmate.spawnPosition = cell.idleSpot;
  inmate.trainPosition = cell.trainingSpot;
  inmate.sellPosition = cell.sellSpot;
  inmate.sleepPosition = cell.bedside;
  inmate.instantSleepPosition = cell.mattress;
  inmate.path_CellWalk = AddWalk(root, name, cell.walk);
}

}  // namespace

InmateFigure BuildInmateFigure(SceneObject& root, const InmatePlan& plan, const InmateCell& cell,
                               const Ref<PrisonerCellDoor>& door) {
  // Where the morning finds him.
  SceneObject& object = root.AddChild(plan.name, cell.bedside->Position(), cell.bedside->Rotation());
  const Person person = BuildPerson(object, plan.look);
  for (const Side side : kSides) person.Grip(side, 0.6f);
  const AnimationClip workout = WorkoutClip(plan.workout, person);
  // The bed is measured from the same bedside transform that places him above; he has to stand
  // just there when he lies down.
  person.animator->SetGraph(InmateGraph(plan.look.physique, workout, BedFrom(*cell.bedside, *cell.mattress)));
  auto& eyes = person.body->Add<SleepingEyes>();
  eyes.animator = person.animator;
  eyes.lids = person[Bone::Lids];

  auto& inmate = object.Add<PrisonerController>();
  auto& agent = object.Add<NavigationAgent>();
  agent.radius = 0.3f;
  inmate.moveOnPath = object.Add<MoveOnPath>();
  inmate.moveToTarget = object.Add<MoveToTarget>();
  inmate.handsIKs = person.body->Add<HandsIKs>();
  auto& animator = object.Add<PrisonerAnimatorController>();
  animator.prisonerController = inmate;
  animator.npcAnimator = person.animator;
  inmate.animatorController = animator;
  inmate.prisonerDialog = BuildDialog(object, plan.look.physique.height);
  inmate.walkSpeed = kWalkSpeed;
  inmate.rotateDuration = 0.5f;
  inmate.prisonerCellDoor = door;
  // A seed of his own keeps his routine from running in step with another inmate's.
  inmate.routineRandom = RandomStream(plan.seed);
  inmate.miniGameInteractableObj = object.AddChild("MiniGame");
  inmate.miniGameInteractableObj->SetActive(false);

  // Nobody walks through him; his own walks keep to the navigation surface, which leaves him out.
  SceneObject& bulk = object.AddChild("Bulk");
  bulk.SetLayer(Layers::kPeople);
  // Centred at half his height so that it ends at his feet: a height of 1.8 puts the centre at
  // 0.9.
  bulk.Add<CapsuleCollider>(0.26f, plan.look.physique.height, kUp * (plan.look.physique.height / 2));
  AddTradePoint(inmate, person);
  AddPlaces(inmate, root, plan.name, cell);
  return {inmate, person};
}

}  // namespace quillory
