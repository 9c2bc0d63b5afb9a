#include "scenes/gameplay/wiring/GymGame.h"

#include "art/Palette.h"
#include "art/gym/Workout.h"
#include "art/people/Cast.h"
#include "art/people/Person.h"
#include "art/sound/Sound.h"
#include "art/sound/effects/Games.h"
#include "art/ui/Panel.h"
#include "art/ui/Skins.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "minigames/GymInteractable.h"
#include "minigames/MiniGameUIManager.h"
#include "minigames/gym/GymManager.h"
#include "scenes/gameplay/panels/MinigamePanels.h"
#include "scenes/gameplay/wiring/GameSet.h"
#include "scenes/gameplay/wiring/Interaction.h"

namespace quillory {
namespace {

using namespace Palette;

// In the incliner's own frame: its backrest leans towards +z and whoever sits on it faces -z.
constexpr Vec3 kEye{1.05f, 1.45f, -2.75f};   ///< In front and to one side, so that the spotter is in view too.
constexpr Vec3 kLooksAt{0.5f, 0.85f, 0.1f};  ///< Beside the body, which leaves the right of the screen to the rings.
constexpr float kFieldOfView = 48;
constexpr Vec3 kSpotterAt{-0.75f, 0, 0.35f};
constexpr Vec2 kRingsOffset{-330, 40};  ///< From the right edge of the screen, clear of the body.
constexpr float kRingSize = 280;
constexpr float kReactFade = 0.2f;
constexpr Vec3 kGripAlongFist{0, -90, 0};  ///< The dumbbell's grip runs along its x, the fist's along its z.

/// The rules as they play well here: the first workout is a short warm-up, the ring's first growth gives a fair
/// chance, and it ends beyond the goal so that waiting too long is a miss.
void SetRules(GymManager& game) {
  game.totalTurns = 3;
  game.scalingSpeed = 1.6f;
  game.startPoint = Vec3(0.25f);
  game.endPoint = Vec3(1.25f);
  game.iconStartScale = Vec3(0.8f);
  game.restartDelay = 0.45f;
  game.perfectScoreColor = kGreen;
  game.failScoreColor = kRed;
  game.defaultScoreColor = kYellow;
}

Look Lifter() {
  Look look;
  look.physique.muscle = 0.45f;
  look.hair = Hair::Short;
  look.clothes.sleeves = Sleeves::None;
  look.clothes.outfit = Outfit::Vest;
  look.clothes.number = "101";
  return look;
}

Look Spotter() {
  Look look = Cast::MaxEnergySeller();
  look.hat = Hat::Bandana;
  look.hatColor = kRed;
  return look;
}

AnimatorGraph LifterGraph(const Physique& physique) {
  AnimatorGraph graph;
  graph.AddState("Ready", Workout::ReadyClip(physique));
  graph.AddState("Press", Workout::PressClip(physique));
  graph.AddState("GiveWay", Workout::FailClip(physique));
  for (const char* parameter : {"Gait", "RunRate", "WalkRate"}) graph.AddParameter(parameter);
  graph.AddTransitionFromAny("Press", kReactFade, {Trigger("Success")});
  graph.AddTransitionFromAny("GiveWay", kReactFade, {Trigger("Fail")});
  graph.AddExit("Press", "Ready", kReactFade);
  graph.AddExit("GiveWay", "Ready", kReactFade);
  return graph;
}

AnimatorGraph SpotterGraph() {
  AnimatorGraph graph;
  graph.AddState("Spot", Workout::SpotClip());
  graph.AddState("Cheer", Workout::CheerClip());
  graph.AddState("Groan", Workout::GroanClip());
  for (const char* parameter : {"Gait", "RunRate", "WalkRate"}) graph.AddParameter(parameter);
  graph.AddTransitionFromAny("Cheer", kReactFade, {Trigger("Success")});
  graph.AddTransitionFromAny("Groan", kReactFade, {Trigger("Fail")});
  graph.AddExit("Cheer", "Spot", kReactFade);
  graph.AddExit("Groan", "Spot", kReactFade);
  return graph;
}

void SeatLifter(SceneObject& set, GymManager& game, const GymCorner& gym) {
  SceneObject& body = set.AddChild("PlayerBody");
  const Look look = Lifter();
  const Person person = BuildPerson(body, look);
  person.animator->SetGraph(LifterGraph(look.physique));
  for (const Side side : kSides) {
    person.Grip(side, 1);
    SceneObject& grip = person.Socket(side).AddChild("Grip");
    grip.transform.SetLocalRotation(Euler(kGripAlongFist));
    game._dumbbellParents.push_back(grip.transform);
  }
  game.PlayerObj = body;
  game.playerAnimator = person.animator;
  game.playerSitPoint = gym.seat;
  body.SetActive(false);
  for (const Ref<SceneObject>& dumbbell : gym.dumbbells) {
    game.dumbells.push_back(dumbbell);
    SceneObject& rack = dumbbell->Parent()->AddChild(dumbbell->name + "Rack");
    rack.transform.SetPose(dumbbell->transform);
    game._dumbbellStartPositions.push_back(rack.transform);
  }
}

void StandSpotter(SceneObject& set, GymManager& game) {
  SceneObject& spot = set.AddChild("Spotter", kSpotterAt, LookRotation(Vec3(0.2f, 0, -0.35f) - kSpotterAt));
  const Person person = BuildPerson(spot, Spotter());
  person.animator->SetGraph(SpotterGraph());
  game.spotterAnimator = person.animator;
}

SoundEffect AddSound(SceneObject& holder, const char* name, Sound (*recipe)(), float volume) {
  auto& source = holder.AddChild(name).Add<AudioSource>();
  source.pitchSpread = 0.03f;
  return {source, MakeClip(name, recipe), volume};
}

/// A red wash over the whole screen, for a bad press.
void AddFullScreenEffect(MiniGameUIManager& ui) {
  auto& canvas = ui.object.AddChild("FullScreenVfx").Add<Canvas>(Panel::kOrder - 3);
  auto& wash = canvas.object.AddChild("Wash").Add<Image>(Skins::Vignette(), kRed.WithAlpha(0.75f));
  wash.rect.Stretch();
  canvas.object.SetActive(false);
  ui.fullScreenVfx = canvas.object;
}

void LayOutRings(MiniGameUIManager& ui) {
  for (const Ref<SceneObject>& ring : {ui.goalObj, ui.scalingShape}) {
    ring->Find<UiRect>()->At(Anchor::kRight, kRingsOffset, {kRingSize, kRingSize});
  }
  ui.goalObjImg->sprite = Workout::GoalRing();
  ui.scaleShapeImg->sprite = Workout::GrowingRing();
  ui.pressButton->onClick.Subscribe(ui, [&ui] { ui.GymButton(); });
}

}  // namespace

GymManager& BuildGymGame(SceneObject& parent, const GymCorner& gym, MiniGameUIManager& ui, const Camera& eyes) {
  SceneObject& holder = parent.AddChild("GymGame");
  auto& game = holder.Add<GymManager>();
  SetRules(game);
  SceneObject& set = holder.AddChild("GymSet");
  set.transform.SetPose(gym.incliner->transform);
  game.objToEnable = set;

  SeatLifter(set, game, gym);
  StandSpotter(set, game);
  game.hitSFX = AddSound(holder, "RepHit", sounds::RepHit, 0.6f);
  game.missSFX = AddSound(holder, "RepMiss", sounds::RepMiss, 0.6f);

  game.camObj = GameSet::AddCamera(set, kEye, kLooksAt, kFieldOfView, eyes);

  if (!ui.fullScreenVfx) AddFullScreenEffect(ui);
  LayOutRings(ui);
  ui.goalObj->transform.SetLocalScale(game.iconStartScale);
  AddGameHud(set, ui, "Press as the rings meet");
  set.SetActive(false);

  auto& point = AddInteractionPoint<GymInteractable>(*gym.incliner);
  point.raycastDetectionLength = 3.5f;
  return game;
}

}  // namespace quillory
