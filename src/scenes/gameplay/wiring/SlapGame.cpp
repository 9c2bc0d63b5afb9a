#include "scenes/gameplay/wiring/SlapGame.h"

#include "art/Palette.h"
#include "art/effects/Effects.h"
#include "art/lunch/SlapDuel.h"
#include "art/people/Person.h"
#include "art/ui/Panel.h"
#include "art/ui/Skins.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "minigames/MiniGameUIManager.h"
#include "minigames/slap/SlapGameManager.h"
#include "scenes/gameplay/panels/MinigamePanels.h"
#include "scenes/gameplay/wiring/GameSet.h"

namespace quillory {
namespace {

using namespace Palette;

// In the set, whose origin is on the floor under the table's middle and whose z points from the player to the table.
// The two stand on the clear floor between the slap table's end and the cards' table, so that the inmate falls back on
// the tiles, the slap table and its sign beside him, and the guard's post by the counter out of view.
constexpr Vec3 kOpponentAt{-1.8f, 0, -0.95f};
constexpr Vec3 kPlayerAt{-1.8f, 0, -1.8f};  ///< Within a palm's reach of him.
constexpr Vec3 kEye{-1.05f, 1.85f, -3.0f};  ///< Behind the player's right shoulder.
constexpr Vec3 kLooksAt{-1.75f, 1.05f, -0.8f};
constexpr float kFieldOfView = 50;
constexpr Vec3 kCheek = kOpponentAt + Vec3(0, 1.58f, -0.1f);  ///< Where the player's palm lands.
constexpr float kFade = 0.12f;

// Seconds and needle x, to the bar on the screen.
constexpr float kSweepEnd = 350;
constexpr float kPass = 0.9f;
constexpr float kRagdollKilograms = 70;
constexpr Vec3 kKnockedBack{-52, 25, -172};  ///< Kilogram metres a second, in the inmate's own axes.
constexpr Vec3 kToppled{-44, 0, 13};         ///< About his own axes: over backwards and to his left, in view.

/// The line over the bar tells whose turn it is, while the duel's controls show.
class TurnLine : public Component {
 public:
  Link<SlapGameManager> game;
  Link<Label> line;
  Link<SceneObject> controls;

 private:
  void OnFrame() override {
    const char* text = !controls->IsActive() ? ""
                       : !game->IsGameEnded  ? (game->isPlayerTurn ? "Slap in the green!" : "Brace yourself!")
                       : game->GameResult()  ? "Down he goes!"
                                             : "You're seeing stars!";
    if (line->Text() != text) line->SetText(text);
  }
};

Look Challenger() {
  Look look;
  look.physique = {.girth = 1.2f, .muscle = 0.75f, .belly = 0.2f, .shoulders = 1.25f};
  look.hair = Hair::Bald;
  look.beard = Beard::Full;
  look.hairColor = kInk;
  look.face.frown = 0.8f;
  look.face.smile = -0.2f;
  look.clothes.outfit = Outfit::Vest;
  look.clothes.sleeves = Sleeves::None;
  look.clothes.top = kWhite.Shaded(0.9f);
  look.extras = {Extra::Tattoos, Extra::Scar};
  return look;
}

Look PlayerLook() {
  Look look;
  look.hair = Hair::Short;
  look.clothes.sleeves = Sleeves::Rolled;
  look.clothes.number = "101";  // As on the bench in the gym: the badge on his back is never blank.
  return look;
}

AnimatorGraph DuelGraph() {
  AnimatorGraph graph;
  graph.AddState("Stand", SlapDuel::StandClip());
  graph.AddState("Ready", SlapDuel::ReadyClip());
  graph.AddState("Slap", SlapDuel::SlapClip());
  graph.AddState("Slapped", SlapDuel::SlappedClip());
  graph.AddState("Reel", SlapDuel::ReelClip());
  for (const char* parameter : {"Gait", "RunRate", "WalkRate", "Slapping"}) graph.AddParameter(parameter);
  graph.AddTransitionFromAny("Slap", kFade, {Trigger("Slap")});
  graph.AddTransitionFromAny("Slapped", kFade, {Trigger("Slapped")});
  graph.AddTransition("Stand", "Ready", 0.3f, {BoolIs("Move", true)});
  graph.AddTransition("Ready", "Stand", 0.3f, {BoolIs("Move", false)});
  graph.AddExit("Slap", "Stand", 0.3f);
  graph.AddExit("Slapped", "Stand", 0.3f);
  return graph;
}

Ref<Animator> AddFigure(SceneObject& set, std::string name, Vec3 at, Vec3 facing, const Look& look) {
  SceneObject& spot = set.AddChild(std::move(name), at, LookRotation(facing - at));
  const Person person = BuildPerson(spot, look);
  person.animator->SetGraph(DuelGraph());
  return person.animator;
}

void AddRagdoll(SlapGameManager& game, SceneObject& set, const Look& look) {
  SceneObject& doll = set.AddChild("Ragdoll", kOpponentAt, LookRotation(kPlayerAt - kOpponentAt));
  const Person person = BuildPerson(doll, look);
  person.animator->SetGraph(DuelGraph());
  doll.Add<CapsuleCollider>(0.16f, 1.6f, kUp * 0.85f);
  auto& body = doll.Add<RigidBody>(kRagdollKilograms);
  body.SetKinematic(true);
  game.ragdoll = doll;
  game.ragdollAnimator = person.animator;
  game.spinerb = body;
  game.ragdollImpulse = kKnockedBack;
  game.ragdollTorque = kToppled;
  doll.SetActive(false);
}

void AddControls(SlapGameManager& game, SceneObject& set, MiniGameUIManager& ui) {
  AddGameHud(set, ui, "Slap in the green!");
  // Just over the bar and the needle's top as it sweeps, clear of the slap button.
  Label& advice = *set.FindChild("GameHud")->FindAllInChildren<Label>().back();
  advice.rect.At(Anchor::kBottom, {0, 110}, {420, 50});
  auto& turns = advice.object.Add<TurnLine>();
  turns.game = game;
  turns.line = advice;
  turns.controls = ui.slapGamePanel;
  ui.slapButton->onClick.Subscribe(ui, [&ui] { ui.PlayerSlap(); });
  game.needle = ui.needle;
  if (!ui.fullScreenVfx) {
    auto& canvas = ui.object.AddChild("FullScreenVfx").Add<Canvas>(Panel::kOrder - 3);
    canvas.hearsTouches = false;
    Image& glow = canvas.object.AddChild("Vignette").Add<Image>(Skins::Vignette());
    glow.color = kRed.WithAlpha(0.85f);
    glow.rect.CoverScreen();
    canvas.object.SetActive(false);
    ui.fullScreenVfx = canvas.object;
  }
}

}  // namespace

SlapGameManager& BuildSlapGame(SceneObject& parent, const GameTableSpots& table, MiniGameUIManager& ui,
                               const Camera& eyes) {
  SceneObject& holder = parent.AddChild("SlapGame");
  auto& game = holder.Add<SlapGameManager>();
  SceneObject& set = holder.AddChild("SlapSet");
  Vec3 floor = table.tableTop->Position();
  floor.y = table.playerSpot->Position().y;
  set.transform.SetPose(floor, table.tableTop->Rotation());
  game.objToEnable = set;

  const Look challenger = Challenger();
  game.prisonerAnimator = AddFigure(set, "Opponent", kOpponentAt, kPlayerAt, challenger);
  game.playerAnimator = AddFigure(set, "PlayerFigure", kPlayerAt, kOpponentAt, PlayerLook());
  AddRagdoll(game, set, challenger);
  SceneObject& sparks = set.AddChild("HitSparks", kCheek, LookRotation(kLooksAt - kEye));
  AddHitSparks(sparks);
  sparks.SetActive(false);
  game.hitVfx = sparks;
  game.hitPoint = set.AddChild("HitPoint", kCheek).transform;

  game.camObj = GameSet::AddCamera(set, kEye, kLooksAt, kFieldOfView, eyes);

  game.startPoint = {-kSweepEnd, 0, 0};
  game.endPoint = {kSweepEnd, 0, 0};
  game.needleMoveDuration = kPass;
  game.hitdelay = SlapDuel::kSlapLands;
  game.minReactionDelay = 0.4f;
  game.maxReactionDelay = 1.2f;
  game.lowEnergy = 25;
  AddControls(game, set, ui);
  set.SetActive(false);
  return game;
}

}  // namespace quillory
