#include "scenes/gameplay/wiring/CupsGame.h"

#include "art/Palette.h"
#include "art/effects/Effects.h"
#include "art/lunch/CupGame.h"
#include "art/people/Cast.h"
#include "art/people/Person.h"
#include "art/people/clips/Clips.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "minigames/MiniGameUIManager.h"
#include "minigames/cups/BallCupSwapManager.h"
#include "minigames/cups/Cups.h"
#include "scenes/gameplay/panels/MinigamePanels.h"
#include "scenes/gameplay/wiring/GameSet.h"

namespace quillory {
namespace {

using namespace Palette;

constexpr float kSpacing = 0.24f;        ///< Metres between the anchors.
constexpr Vec3 kBallWaits{0, 0, -0.2f};  ///< On the player's side of the mat.
constexpr Vec3 kEye{0, 0.56f,
                    -0.98f};  ///< Over the near edge of the table, where the player sits; the opponent in view.
constexpr Vec3 kLooksAt{0, 0.16f, 0.3f};
constexpr float kFieldOfView = 50;
constexpr float kLift = 0.12f;  ///< Metres: enough to show the felt under a cup, and the cup stays in view.
/// Seconds a swap, by difficulty: on an easy stake the eye keeps up with the ball's cup, on a hard one hardly.
constexpr float kEasySwap = 0.55f;
constexpr float kMediumSwap = 0.36f;
constexpr float kHardSwap = 0.22f;
constexpr float kArc = 0.13f;  ///< Metres aside, so that the two cups of a swap pass each other.

Look Hustler() {
  Look look = Cast::ToolSeller();
  look.hair = Hair::Slick;
  look.hairColor = kInk;
  look.beard = Beard::Moustache;
  look.hat = Hat::FlatCap;
  look.hatColor = kOrange.Shaded(0.7f);
  return look;
}

Cups& AddCup(SceneObject& set, int index, Vec3 at) {
  SceneObject& object = set.AddChild("Cup" + std::to_string(index), at);
  object.Add<MeshRenderer>(CupGame::Cup(kRed));
  object.Add<CapsuleCollider>(CupGame::kCupRimRadius * 1.2f, CupGame::kCupHeight * 1.4f,
                              kUp * (CupGame::kCupHeight * 0.6f));
  auto& outline = object.Add<Outline>();
  outline.SetEnabled(false);
  auto& cup = object.Add<Cups>();
  cup.cupOutline = outline;
  cup.lateralArc = kArc;
  cup.liftHeight = kLift;
  cup.liftRotation = Euler(0, 0, 16);
  cup.currentRotation = Quat();
  cup.currentAnchorIndex = index;
  return cup;
}

}  // namespace

BallCupSwapManager& BuildCupsGame(SceneObject& parent, const GameTableSpots& table, MiniGameUIManager& ui,
                                  const Camera& eyes) {
  SceneObject& holder = parent.AddChild("CupsGame");
  auto& game = holder.Add<BallCupSwapManager>();
  SceneObject& set = holder.AddChild("CupsSet");
  set.transform.SetPose(table.tableTop->Position(), table.tableTop->Rotation());
  game.objToEnable = set;

  set.AddChild("Mat").Add<MeshRenderer>(CupGame::Mat(kSpacing)).castsShadow = false;
  for (int i = 0; i < 3; ++i) {
    const Vec3 at(kSpacing * static_cast<float>(i - 1), 0.006f, 0);
    game.cupInitPos.push_back(set.AddChild("Anchor" + std::to_string(i), at).transform);
    game.ballCupsPos.push_back(set.AddChild("BallSpot" + std::to_string(i), at).transform);
    game.allCups.push_back(AddCup(set, i, at));
  }
  game.ballstartPos = set.AddChild("BallWaits", kBallWaits + kUp * 0.006f).transform;
  SceneObject& ball = set.AddChild("Ball", kBallWaits + kUp * 0.006f);
  ball.Add<MeshRenderer>(CupGame::Ball());
  game.ball = ball;
  SceneObject& confetti = set.AddChild("Confetti");
  AddConfetti(confetti);
  confetti.SetActive(false);
  game.confetti = confetti;
  game.prisoner_Animator = GameSet::SeatOpponent(set, *table.opponentSpot, Hustler());

  game.camObj = GameSet::AddCamera(set, kEye, kLooksAt, kFieldOfView, eyes);

  game.easySpeed = kEasySwap;
  game.midSpeed = kMediumSwap;
  game.diffSpeed = kHardSwap;
  AddGameHud(set, ui, "Follow the ball, then tap its cup");
  set.SetActive(false);
  return game;
}

}  // namespace quillory
