/*
 * Builds the cook at his spot behind the counter: a person whose animation graph is extended with
 * the serving moves, a tray fixed to his chest, and a tap target that drives both. The graph must
 * be set before play reaches the "Give" and "Idle" triggers, since the plain gait is only its
 * starting point.
 */
#include "scenes/gameplay/wiring/Chef.h"

#include "art/Palette.h"
#include "art/canteen/Crockery.h"
#include "art/people/Cast.h"
#include "art/people/Gait.h"
#include "art/people/Person.h"
#include "art/serving/ServingClips.h"
#include "art/ui/Icons.h"
#include "engine/physics/CapsuleCollider.h"
#include "prison/meals/ChefInteractable.h"
#include "scenes/gameplay/Layers.h"
#include "scenes/gameplay/wiring/Interaction.h"

namespace quillory {
namespace {

constexpr float kFade = 0.3f;  ///< Seconds.
constexpr Color kTray = Palette::kTeal;

/// Standing about, and the hand-out: "Give" reaches the tray across, and "Idle" takes him back.
AnimatorGraph ChefGraph(const Physique& physique) {
  AnimatorGraph graph = Gait::Graph(physique);
  graph.AddState("Give", ReachAcrossClip());
  graph.AddState("Serve", HoldAcrossClip());
  // Can start from whatever state he is in, so a hand-out need not wait for his idle clip to end.
  graph.AddTransitionFromAny("Give", kFade, {Trigger("Give")});
  // No trigger here: when the reach is over he goes on to hold the tray out, until "Idle" is set.
  graph.AddExit("Give", "Serve", 0.1f);
  // Both states listen for "Idle", so he can be called back in the middle of the reach as well.
  for (const char* state : {"Give", "Serve"}) graph.AddTransition(state, "Idle", 0.5f, {Trigger("Idle")});
  return graph;
}

SceneObject& AddTray(const Person& person) {
  SceneObject& tray = person[Bone::Chest].object.AddChild("Tray", kTrayFromChest, Euler(kTrayTurn));
  // The meal's middle is its origin, and it stands on it.
  tray.Add<MeshRenderer>(Meal(kTray).ToModel());
  return tray;
}

}  // namespace

Ref<SceneObject> BuildChef(SceneObject& root, const Servery& servery) {
  SceneObject& chef = root.AddChild("Chef", servery.chefSpot->Position(), servery.chefSpot->Rotation());
  const Look look = Cast::Chef();
  const Person person = BuildPerson(chef, look);
  person.animator->SetGraph(ChefGraph(look.physique));

  SceneObject& target = chef.AddChild("TapTarget");
  target.SetLayer(Layers::kPeople);
  // Centred at 0.9, half its height of 1.8, so it stands on the floor and covers him to the top; a
  // trigger, so it blocks nobody.
  target.Add<CapsuleCollider>(0.4f, 1.8f, kUp * 0.9f).SetTrigger(true);
  auto& point = target.Add<ChefInteractable>();
  point.outlineState = AddOutline(*person.body);
  point.actionSprite = Icons::LunchTray();
  point.raycastDetectionLength = 4;
  point.anim = person.animator;
  point.foodish = AddTray(person);
  return chef;
}

}  // namespace quillory
