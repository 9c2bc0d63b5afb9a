/*
 * Gives a game's set a camera of its own and an opponent who reacts to the result. Both are added
 * as children of the set, so they are shown and hidden with it.
 */
#include "scenes/gameplay/wiring/GameSet.h"

#include "art/lunch/CupGame.h"
#include "art/people/Person.h"
#include "art/people/clips/Clips.h"
#include "engine/render/Camera.h"

namespace quillory::GameSet {
namespace {

constexpr float kReactFade = 0.25f;  ///< Seconds into a reaction and back to sitting.

AnimatorGraph OpponentGraph(const Physique& physique) {
  AnimatorGraph graph;
  graph.AddState("Sit", SitClip(physique));
  graph.AddState("Cheer", CupGame::CheerClip(physique));
  graph.AddState("Sulk", CupGame::SulkClip(physique));
  for (const char* parameter : {"Gait", "RunRate", "WalkRate"}) graph.AddParameter(parameter);
  graph.AddTransitionFromAny("Cheer", kReactFade, {Trigger("Win")});
  graph.AddTransitionFromAny("Sulk", kReactFade, {Trigger("Lose")});
  graph.AddExit("Cheer", "Sit", kReactFade);
  graph.AddExit("Sulk", "Sit", kReactFade);
  return graph;
}

}  // namespace

SceneObject& AddCamera(SceneObject& set, Vec3 eye, Vec3 looksAt, float fieldOfView, const Camera& eyes) {
  // Both points are in the set's own frame and must differ, since their difference gives the view
  // its direction.
  SceneObject& view = set.AddChild("Camera", eye, LookRotation(looksAt - eye));
  auto& camera = view.Add<Camera>();
  camera.fieldOfView = fieldOfView;
  camera.nearClip = 0.05f;
  camera.layers = eyes.layers;
  // With the player's camera at order 0, this one gets 5.
  camera.order = eyes.order + 5;
  return view;
}

Ref<Animator> SeatOpponent(SceneObject& set, const Transform& spot, const Look& look) {
  SceneObject& seat = set.AddChild("Opponent");
  // The pose is copied once, so moving the spot later leaves the opponent where he is.
  seat.transform.SetPose(spot.Position(), spot.Rotation());
  const Person person = BuildPerson(seat, look);
  person.animator->SetGraph(OpponentGraph(look.physique));
  return person.animator;
}

}  // namespace quillory::GameSet
